#include "samples/mini_game/synced_pose.h"

constexpr auto kReportInterval = 0.05s;
/// A client reports its own position, and the host's physics must be able to hold it.
constexpr float kWorldRadius = 1000;

void SyncedPose::OnStart() { Every<&SyncedPose::Report>(kReportInterval, kReportInterval); }

void SyncedPose::OnFrame() {
    if (!MovesIt())
        Object().SetPose(Follow(Position(), *position), Slerp(Rotation(), *rotation, Clock::Delta() * Follow.rate));
}

void SyncedPose::Report() {
    if (!MovesIt() || (position == Position() && rotation == Rotation())) return;
    IsServer() ? CmdMove(Position(), Rotation()) : ToHost<&SyncedPose::CmdMove>(Position(), Rotation());
}

void SyncedPose::CmdMove(Vector3 newPosition, Quaternion newRotation) {
    if (Distance(newPosition, Vector3(0)) > kWorldRadius) return;
    position = newPosition;
    rotation = Normalized(newRotation);
}
