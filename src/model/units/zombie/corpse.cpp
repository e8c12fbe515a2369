// Pushing a dead zombie's bones.

#include "units/enemy_state.h"
#include "units/ragdoll_controller.h"
#include "units/ragdoll_part.h"
#include "units/unit_sync.h"

namespace {

/// A push may reach a client before the news of the death does.
constexpr int kDeathChecks = 10;
constexpr Seconds kDeathCheckPeriod = 0.1s;
constexpr float kRelayedDamage = 100;

}  // namespace

// For a networked corpse only the part's name and the source are sent, so `hitDamage` counts just
// in the local branch. Living zombies are left alone.
void EnemyState::ForceSync(Ref<RagdollPart> ragdoll, Vector3 source, float hitDamage) {
    if (hp > 0 || !ragdoll) return;
    if (unitSyncScript) {
        unitSyncScript->ToAll<&UnitSync::RpcServerSyncForce>(ragdoll->Object().name, source);
    } else {
        AddForceToPart(ragdoll, source, hitDamage);
    }
}

void EnemyState::GrenadeForceSync(Vector3 source) {
    if (hp <= 0 && unitSyncScript) unitSyncScript->ToAll<&UnitSync::RpcServerSyncGrenadeForce>(source);
}

void EnemyState::AddForceToPart(Ref<RagdollPart> ragdoll, Vector3 source, float hitDamage) {
    Run<&EnemyState::AddForceDelay>(ragdoll, source, hitDamage);
}

// Finds the bone by the name that `ForceSync` sends. An unknown name does nothing.
void EnemyState::GetRagdollPart(std::string_view ragDollName, Vector3 source) {
    const auto& parts = ragdollController->GetAllRagdollPart();
    const auto named =
        std::ranges::find_if(parts, [&](const auto& part) { return part->Object().name == ragDollName; });
    if (named != parts.end()) AddForceToPart(*named, source, kRelayedDamage);
}

void EnemyState::AddGrenadeForce(Vector3 source) {
    for (const auto& part : ragdollController->GetAllRagdollPart()) AddForceToPart(part, source, kRelayedDamage);
}

// Waits up to nine times 0.1 s for the death to arrive, and drops the push if the zombie is still
// alive after that. One that is already dead is pushed without delay. The part is tested again
// because it may have gone during the wait.
Routine EnemyState::AddForceDelay(Ref<RagdollPart> ragdoll, Vector3 source, float hitDamage) {
    for (int check = 1; check < kDeathChecks && hp > 0; ++check) co_await Wait(kDeathCheckPeriod);
    if (hp <= 0 && ragdoll) ragdoll->AddForceToPart(source, hitDamage);
}
