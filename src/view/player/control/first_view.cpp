#include "player/control/first_view.h"

#include "engine/physics/physics.h"
#include "match/layers.h"

namespace {

constexpr float kFarEnough = 60;

float ClearAhead(Vector3 from, Vector3 direction) {
    const auto seen = Physics::Raycast(from, direction, kFarEnough, Layer::kWorld);
    return seen ? seen->distance : kFarEnough;
}

}  // namespace

Quaternion OpenestView(const SoldierSight& sight, Quaternion facing) {
    constexpr int kHeadings = 16;
    constexpr float kClearlyFarther = 0.5f;
    // Off the wall that the camera is pulled in to, which a ray from its very face would meet at once.
    constexpr float kOffTheWall = 0.1f;
    const float yaw = ToEuler(facing).y;
    Quaternion best = kNoRotation;
    float farthest = -1;
    for (int step = 0; step < kHeadings; ++step) {
        // Out from the soldier's own heading, to either side by turns, so that the nearest wins a tie.
        const int turns = (step + 1) / 2 * (step % 2 == 1 ? 1 : -1);
        const Quaternion heading = Euler(0, yaw + 360.f * static_cast<float>(turns) / kHeadings, 0);
        // As the camera is kept out of walls, one behind the soldier pulls it in.
        const Vector3 back = heading * sight.cameraOnRig;
        const auto wall = Physics::Raycast(sight.rig, Normalized(back), Length(back), MaskOf(Layer::kSightBlocker));
        const Vector3 camera = wall ? wall->point - Normalized(back) * kOffTheWall : sight.rig + back;
        const Vector3 ahead = heading * kForward;
        const float clear = std::min(ClearAhead(sight.eyes, ahead), ClearAhead(camera, ahead));
        if (clear > farthest + kClearlyFarther) farthest = clear, best = heading;
    }
    return best;
}
