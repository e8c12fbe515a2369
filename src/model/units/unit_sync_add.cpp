/*
 * Carries a unit's extra state across the network through synced fields. Each frame the server
 * copies values from the player and enemy scripts into the fields, and a client writes the fields
 * back into its own scripts. The two directions mirror each other, so a value added to one needs
 * its counterpart in the other. Either script may be absent, and its half is then skipped.
 */
#include "units/unit_sync_add.h"

#include "combat/guns.h"
#include "engine/animation/animator.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

namespace {

const Animator::Parameter kCatched("catched"), kSpit("zbSpit"), kCatch("zbCatch");

}  // namespace

void UnitSyncAdd::OnFrame() {
    if (IsServer()) {
        Publish();
    } else {
        Follow();
    }
}

void UnitSyncAdd::Publish() {
    if (playerState) {
        animCatched = playerState->animator->GetBool(kCatched);
        isCatch = playerState->isCatched;
        if (playerState->gunScript) maxAmmoSync = playerState->gunScript->maxAmmo;
    }
    if (enemyState) {
        zbSpit = enemyState->animator->GetBool(kSpit);
        zbCatch = enemyState->animator->GetBool(kCatch);
        const Vector3 target = enemyState->targetState ? enemyState->targetState->Position() : kZero;
        if (!Approximately(target, zbTargetPos)) zbTargetPos = target;
        zbNavSpeed = enemyState->ZombieNavSpeed();
    }
}

void UnitSyncAdd::Follow() {
    if (playerState) {
        playerState->animator->SetBool(kCatched, animCatched);
        playerState->isCatched = isCatch;
        if (playerState->gunScript) playerState->gunScript->maxAmmo = maxAmmoSync;
    }
    if (enemyState) {
        enemyState->animator->SetBool(kSpit, zbSpit);
        enemyState->animator->SetBool(kCatch, zbCatch);
        // Without a target the client predicts the walk itself and stops right on its destination;
        // with one it halts at biting distance.
        const bool roams = Approximately(zbTargetPos, kZero);
        enemyState->SetNavStoppingDistance(roams ? 0 : EnemyState::kBiteDistance);
        enemyState->clientMovementPredict = roams;
        if (roams) enemyState->ClientResetPlayerMoveTemp();
        // Like the stopping distance, this takes effect only while this client's player drives the
        // zombie and its agent is enabled.
        enemyState->SetZombieNavSpeed(zbNavSpeed);
    }
}
