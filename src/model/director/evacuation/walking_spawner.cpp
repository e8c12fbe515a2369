// The Evacuation's spawn point, which walks after the soldiers each time a gate has fallen.

#include "director/evacuation/evacuation_manager.h"
#include "director/evacuation/gate.h"
#include "director/rules/difficulty.h"
#include "director/spawner.h"
#include "director/wave_manager.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "match/data_temp.h"
#include "match/layers.h"
#include "units/enemy_state.h"

namespace {

// In units a second at a pace of 1; dawdling gives 0.8 and hurrying 12.
constexpr float kWalkSpeed = 4;
/// In sight of a soldier it dawdles, until its patience has run out; from then on it hurries.
constexpr float kDawdlingPace = 0.2f;
constexpr float kHurryingPace = 3;
constexpr float kPatienceSeconds = 80;
constexpr auto kLookAroundPeriod = 1s, kPathRetryPeriod = 1s;
/// A way that ends further than this from the next gate does not lead there.
constexpr float kArrivalRange = 1;
constexpr float kSightRange = 15;
constexpr Vector3 kEyeHeight{0, 2.3f, 0};

/// How far short of the next gate it stops: the less, the more waves have been won.
float StopDistance() {
    constexpr int kFarthest = 120, kNearest = 40, kNearerEachLevel = 6;
    const int level = WaveManager::waveManagerScript->wavesVictory;
    // Level 0 gives 120 and level 5 gives 90; from level 14 on, where the sum would be 36, the
    // clamp holds it at 40.
    return static_cast<float>(std::clamp(kFarthest - kNearerEachLevel * level, kNearest, kFarthest));
}

}  // namespace

Routine EvacuationManager::MoveSpawner() {
    if (!spawnerObj) co_return;
    // The list must not be empty here, and its front must already be the next gate. The target
    // stays fixed for the whole walk.
    const Vector3 target = gatesList.front()->Object().PointToWorld(kForward);
    const float stopDistance = StopDistance();
    // Taken before the search for a path, so time spent waiting for one also uses up the patience.
    const float setOffTime = Clock::Now();
    Cancel<&EvacuationManager::SpawnerMoving>();
    Every<&EvacuationManager::SpawnerMoving>(kLookAroundPeriod, kLookAroundPeriod);

    std::optional<NavPath> path;
    // A path may be found and yet end short of the gate, so the search repeats each second until
    // one arrives. The first search waits a second too.
    while (!path || Distance(path->corners.back(), target) >= kArrivalRange) {
        co_await Wait(kPathRetryPeriod);
        // The spawn point can vanish during any wait, so it is tested again after each one.
        if (!spawnerObj) co_return;
        path = NavMesh::FindPath(spawnerObj->Position(), target);
    }
    co_await WalkSpawnerAlong(*path, stopDistance, setOffTime);
    if (!spawnerObj) co_return;

    // Measured afresh from the start point rather than added up from the steps, because
    // PositionCheck compares it with a soldier's path from that same point.
    if (const auto walked = NavMesh::FindPath(startPoint->Position(), spawnerObj->Position())) {
        spawnerTotalDistance = walked->Length();
    }
    StopWalking();
}

// The path is taken by value, so the routine keeps its own copy while it is suspended between
// frames.
Routine EvacuationManager::WalkSpawnerAlong(NavPath path, float stopDistance, float setOffTime) {
    float remaining = path.Length();
    spawnerObj->Object().SetPosition(path.corners.front());
    for (const Vector3& corner : path.corners) {
        // Once the rest of the way is shorter than stopDistance, this fails for the later corners
        // too and the walk ends. A path of 200 with a stop distance of 90 gives a walk of about
        // 110; a path shorter than 90 gives none.
        while (spawnerObj && remaining >= stopDistance && spawnerObj->Position() != corner) {
            const bool impatient = Clock::Now() - setOffTime > kPatienceSeconds;
            // Impatience comes first: after 80 seconds a soldier in sight no longer slows it.
            const float pace = impatient ? kHurryingPace : spawnerSoldierDetected ? kDawdlingPace : 1;
            const Vector3 from = spawnerObj->Position();
            spawnerObj->Object().SetPosition(MoveTowards(from, corner, kWalkSpeed * pace * Clock::Delta()));
            remaining -= Distance(from, spawnerObj->Position());
            co_await NextFrame();
        }
    }
}

void EvacuationManager::StopWalking() {
    spawnerSoldierDetected = false;
    Cancel<&EvacuationManager::SpawnerMoving>();
}

void EvacuationManager::SpawnerMoving() {
    if (!spawnerObj) return StopWalking();
    const auto boost = static_cast<float>(1 + MatchDifficulty());
    // Repeated on each tick, so zombies that joined the pool since the last one get the speed too.
    // The boost runs from 1 to 3 with the difficulty.
    for (const auto& zombie : DataTemp::dataTemp->zombiePool) zombie->ChangeRunSpeed(boost);

    const Vector3 place = spawnerObj->Position();
    spawnerSoldierDetected = std::ranges::any_of(
        Physics::OverlapSphere(place, kSightRange, MaskOf(Layer::kHuman)), [&](const auto& soldier) {
            // Being within range is not enough: the line between the two eye heights must also be
            // clear.
            return !Physics::IsLineBlocked(place + kEyeHeight, soldier->Position() + kEyeHeight,
                                           MaskOf(Layer::kSightBlocker));
        });
}
