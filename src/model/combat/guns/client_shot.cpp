/*
 * Turns a shot that a client reported into the lines that the host traces. `FollowTarget` moves
 * the second point toward the spot that the client hit, and `PelletLine` aims from the origin
 * through that point plus scatter, so the following has to come first.
 */
#include "combat/guns/client_shot.h"

#include "combat/guns/ballistics.h"
#include "match/data_temp.h"
#include "units/enemy_state.h"
#include "units/unit_sync.h"

namespace {

/// In metres at the aim point.
constexpr float kSpreadFactor = 3, kPelletScatter = 0.05f;

}  // namespace

void ClientShot::FollowTarget() {
    if (clientHitNetIdOnServer == 0) return;
    for (const auto& zombie : DataTemp::dataTemp->zombiePool) {
        if (!zombie || !zombie->unitSyncScript || zombie->unitSyncScript->NetId() != clientHitNetIdOnServer ||
            zombie->hp <= 0)
            continue;
        const Vector3 spot = zombie->Object().PointToWorld(hitLocalPoint);
        // The distance must stay the same, because scatter is added at this point: 0.05 m at 2 m
        // strays by about 0.25 m at 10 m.
        cameraSimPos2 = cameraSimPos1 + Normalized(spot - cameraSimPos1) * kAimPointDistance;
    }
}

Ray ClientShot::PelletLine(bool pellets) const {
    const float scatter = pellets ? kPelletScatter : kSpreadFactor * clientShakeValue;
    return {cameraSimPos1, Normalized(cameraSimPos2 + ballistics::Scatter(scatter) - cameraSimPos1)};
}
