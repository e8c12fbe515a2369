// When a soldier swings. The strike itself is its `Melee`'s.

#include "combat/guns.h"
#include "combat/melee.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"
#include "units/local_player.h"
#include "units/player_state.h"

namespace {

// The animation flag drops after 0.5 seconds, but CheckMeleeing reports a swing for the full 0.9.
constexpr Seconds kSwingShown = 0.5s, kSwingLasts = 0.9s;
constexpr Seconds kPlayerCoolDown = 1s, kAICoolDown = 5s;
constexpr Vector3 kReachCenter{0, 1.5f, 0};
constexpr float kReach = 1.8f;

}  // namespace

// The pending timers are the swing's state: MeleeCD blocks the next swing, and SetMeleeingFalse
// marks this one as under way.
void PlayerState::StartMelee() {
    if (hp <= 0 || IsPending<&PlayerState::MeleeCD>()) return;
    animator->SetBool("melee", true);
    After<&PlayerState::SetMeleeFalse>(kSwingShown);
    After<&PlayerState::SetMeleeingFalse>(kSwingLasts);
    After<&PlayerState::MeleeCD>(aiControlled ? kAICoolDown : kPlayerCoolDown);
    meleeScript->StartMelee();
    // On a client the swing starts at once, and the host is told of it afterwards.
    if (!isServerCtrl && NetworkPlayerCtrl::networkCtrl)
        NetworkPlayerCtrl::networkCtrl->ToHost<&NetworkPlayerCtrl::CmdClientPlayerMelee>();
}

void PlayerState::SetMeleeFalse() { animator->SetBool("melee", false); }

bool PlayerState::CheckMeleeing() const { return IsPending<&PlayerState::SetMeleeingFalse>(); }

void PlayerState::MeleeDetect() {
    // The cheap tests come first, so the physics query below runs only when a swing is possible.
    if (IsPending<&PlayerState::MeleeCD>() || !WaveRuns() || UnitsAreFrozen() || isCatched) return;
    // A player who is firing does not swing on his own.
    if (IsLocalPlayers() && LocalPlayer::fired) return;
    if (Physics::OverlapSphere(Position() + kReachCenter, kReach, MaskOf(Layer::kZombie)).empty()) return;
    StartMelee();
    // An AI soldier stops shooting for the swing.
    if (aiControlled) gunScript->AIFireStop();
}
