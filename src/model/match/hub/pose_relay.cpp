/*
 * Takes the position, rotation and look direction that a player reports for its soldier into
 * `pose`, and eases the soldier in the scene towards that pose each frame. A report that fails
 * `IsPlausible` is dropped, so the last accepted value stays the target.
 */
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "match/hub/plausible.h"
#include "units/unit_sync.h"

void NetworkPlayerCtrl::CmdSetPlayerPosition(std::uint32_t playerID, Vector3 playerPos) {
    if (playerID == NetId() && IsPlausible(playerPos)) DataTemp::dataTemp->SetPlayerCameraPos(playerID, playerPos);
}

void NetworkPlayerCtrl::CmdClientPlayerSyncPos(Vector3 pos, float /*syncDeltaTime*/, bool /*aimming*/) {
    if (IsPlausible(pos)) pose.unitPos = pos;
}

void NetworkPlayerCtrl::CmdClientPlayerSyncRot(Quaternion rot) {
    if (IsPlausible(rot)) pose.unitRot = Normalized(rot);
}

void NetworkPlayerCtrl::CmdClientPlayerSyncLD(float dir) {
    if (IsPlausible(dir)) pose.animLookDir = dir;
}

void NetworkPlayerCtrl::OnFrame() {
    // Before the player's first soldier is spawned there is no body to move, though reports may
    // already fill the pose.
    if (!unitSyncScript || !unitSyncScript->obj || !unitSyncScript->animator) return;
    pose.EaseTowards(*unitSyncScript->obj, *unitSyncScript->animator, Clock::Delta());
}
