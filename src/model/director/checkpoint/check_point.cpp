/*
 * Runs a capture point. On the host one timer looks for soldiers in range, and starts or cancels a
 * second one that raises `percent`. At 100 the manager removes the point, after which the
 * soldiers' spawn point moves up and their reserve is refilled. Clients follow the synced position
 * and react to the two messages.
 */
#include "director/checkpoint/check_point.h"

#include "director/ai_main.h"
#include "director/ai_system.h"
#include "director/checkpoint/check_point_manager.h"
#include "director/objective_news.h"
#include "director/rules/rules_menu.h"
#include "engine/physics/physics.h"
#include "match/data_temp.h"
#include "match/layers.h"

namespace {

constexpr Seconds kTimeAPercent = 0.01s;
constexpr Seconds kTimeAPercentOfLastPoint = 0.3s;
constexpr Seconds kSoon = 0.01s, kHumanCheckPeriod = 0.1s;
constexpr Seconds kLingerTime = 1s;
constexpr float kLongestDrop = 10;

}  // namespace

void CheckPoint::OnStartServer() { checkPointPos = Position(); }

void CheckPoint::OnLateFrame() {
    if (IsServer()) {
        checkPointPos = Position();
    } else {
        Object().SetPosition(checkPointPos);
    }
    // `removed` hides the zone at once, even below 100 percent, while the object itself lingers.
    const bool open = hasActived && percent < kTaken && !removed;
    zone->SetActive(open);
}

void CheckPoint::ActiveFromServer() {
    Every<&CheckPoint::HumanCheck>(kSoon, kHumanCheckPeriod);
    hasActived = true;
}

void CheckPoint::HumanCheck() {
    if (Physics::OverlapSphere(Position(), kRadius, MaskOf(Layer::kHuman)).empty()) {
        // Only the timer stops; the percentage reached is kept for when soldiers return.
        Cancel<&CheckPoint::Capturing>();
    } else if (!IsPending<&CheckPoint::Capturing>()) {
        const bool last = CheckPointManager::singleton->GetCheckpointRemain() == 1;
        // 100 steps of 0.01 s make about a second, and of 0.3 s on the last point about 30.
        Every<&CheckPoint::Capturing>(kSoon, last ? kTimeAPercentOfLastPoint : kTimeAPercent);
    }
}

void CheckPoint::Capturing() {
    percent += 1;
    if (percent < kTaken) return;

    CheckPointManager& manager = *CheckPointManager::singleton;
    // Copied because `DestroyTargetCheckPoint` overwrites it. The soldiers' spawn point thus stays
    // one point behind the one just taken.
    const Vector3 previous = manager.lastCheckPointPos;
    manager.DestroyTargetCheckPoint(*this);
    // After the last point, the manager's next frame declares the victory.
    if (manager.GetCheckpointRemain() == 0) return;

    const auto ground = Physics::Raycast(previous, kDown, kLongestDrop, Layer::kWorld);
    manager.MoveHumanSpawner(ground ? ground->point : previous);
    const int living = static_cast<int>(DataTemp::dataTemp->soldierPool.size());
    // The living count towards the refill: with a rule of 100 and 12 alive, 88 may still come.
    AISystem::Director().huTotalAmount = RulesMenu::singleton->huTotalAmount - living;
    ToAll<&CheckPoint::RpcCapturedMsg>();
}

void CheckPoint::DestroyMe() {
    // A point that the wave's end has removed must not be taken in its last second.
    CancelAllTimers();
    ToAll<&CheckPoint::RpcDestroyMsg>();
    Object().Destroy(kLingerTime);
}

void CheckPoint::RpcCapturedMsg() { objectiveNewsRaised.Raise(ObjectiveNews::PointCaptured); }

void CheckPoint::RpcDestroyMsg() {
    removed = true;
    removedHere.Raise();
}
