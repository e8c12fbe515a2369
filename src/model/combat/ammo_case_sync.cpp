/*
 * Keeps a turning ammunition case in the same place on every peer and hands out its contents on
 * the host. The host publishes its position through `posSync`, which clients follow. A touch is
 * judged on the host alone, which notes the taker's id and then tells every peer; only the peer
 * that owns the id hides the mesh.
 */
#include "combat/ammo_case_sync.h"

#include <algorithm>

#include "combat/sound_effects.h"
#include "engine/audio/audio_source.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"
#include "units/player_state.h"

namespace {

constexpr float kShareOfReserve = 0.25f;
constexpr float kDegreesPerSecond = 90;
constexpr float kReportedMove = 0.01f;

}  // namespace

void AmmoCaseSync::OnStart() {
    if (IsServer()) DataTemp::dataTemp->ammoCaseList.push_back(Object());
}

void AmmoCaseSync::OnFrame() {
    if (Distance(Position(), *posSync) > kReportedMove) {
        if (IsServer()) {
            posSync = Position();
        } else if (*posSync != kZero) {
            // Skipped while `posSync` is zero, so a client never moves the case to the origin for
            // want of a published place.
            Object().SetPosition(posSync);
        }
    }
    meshObj->Rotate({0, kDegreesPerSecond * Clock::Delta(), 0});
}

void AmmoCaseSync::OnTriggerEnter(Collider& other) {
    if (!IsServer() || other.Object().Layer() != Layer::kHuman) return;
    const auto soldier = other.Object().Get<PlayerState>();
    if (!soldier || soldier->GetAIControlled() || std::ranges::count(playerIdList, soldier->unitNetID) > 0) return;
    // The id is noted only after this succeeds, so a soldier for whom `CollectAmmo` returns false
    // can come back later.
    if (!soldier->CollectAmmo(kShareOfReserve)) return;
    playerIdList.push_back(soldier->unitNetID);
    ToAll<&AmmoCaseSync::RpcDisableCaseMesh>(soldier->unitNetID);
}

void AmmoCaseSync::RpcDisableCaseMesh(std::uint32_t netId) {
    if (!NetworkPlayerCtrl::IsOwnId(netId)) return;
    meshObj->SetActive(false);
    if (const auto sound = Object().Get<AudioSource>(); sound && SoundIsOn()) sound->Play();
}
