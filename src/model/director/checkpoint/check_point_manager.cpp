/*
 * Keeps the chain of capture points and the two spawn points that move along with it. The front of
 * the list is the point in play: `OnFrame` activates it, a capture erases it and so brings up the
 * next, and an empty list during a wave means victory.
 */
#include "director/checkpoint/check_point_manager.h"

#include "director/ai_main.h"
#include "director/ai_system.h"
#include "director/checkpoint/check_point.h"
#include "director/spawner.h"
#include "director/wave_manager.h"

void CheckPointManager::OnWake() { singleton = this; }

void CheckPointManager::CreatCheckPoints() {
    for (const auto& place : PlacesBelow(Object())) {
        checkPointList.push_back(net::Spawn(checkPoint, place->Position()).Get<CheckPoint>());
    }
    const auto& wayPoints = AISystem::WayPoints().wayPointTrans;
    lastCheckPointPos = wayPoints.at(0)->Position();
    humanSpawnerObj = Spawner::Place(spawner, lastCheckPointPos, Spawner::kSoldiersOnly);
    zombieSpawnerObj = Spawner::Place(spawner, wayPoints.at(1)->Position(), Spawner::kZombiesOnly);
    hasActive = true;
}

void CheckPointManager::DestroyAllCheckPoints() {
    // The member is emptied before the first point goes, so nothing called from `DestroyMe` finds
    // a half-removed chain.
    for (const auto& point : std::exchange(checkPointList, {})) point->DestroyMe();
    for (const auto& point : {humanSpawnerObj, zombieSpawnerObj}) {
        if (point) point->Object().Destroy();
    }
    // Otherwise `OnFrame` would take the emptied list for a completed chain.
    hasActive = false;
}

void CheckPointManager::OnFrame() {
    if (!hasActive || !net::IsServer()) return;
    if (const auto point = ActivePoint()) {
        // Activation starts a repeating timer, so it must happen once per point, not on each
        // frame.
        if (!point->hasActived) point->ActiveFromServer();
    } else if (WaveManager::waveManagerScript->waveStarted) {
        WaveManager::SendWaveComplete(WaveManager::kVictory);
    }
}

void CheckPointManager::MoveHumanSpawner(Vector3 position) {
    if (humanSpawnerObj) humanSpawnerObj->Object().SetPosition(position);
}

void CheckPointManager::MoveZombieSpawner(Vector3 position) {
    if (zombieSpawnerObj) zombieSpawnerObj->Object().SetPosition(position);
}

void CheckPointManager::DestroyTargetCheckPoint(CheckPoint& taken) {
    lastCheckPointPos = taken.Position();
    taken.DestroyMe();
    std::erase(checkPointList, &taken);
    // More zombies are added only while there is another point to take.
    if (!checkPointList.empty()) AISystem::Director().SetCheckPointNextZbAmount();
}
