#pragma once

#include <vector>

#include "engine/scene/template.h"

class CheckPoint;
class Spawner;

/// The CheckPoint objective: a chain of points to take, one at each object below the manager's. The host runs it.
class CheckPointManager : public Component {
public:
    static inline Ref<CheckPointManager> singleton;

    // Networked templates, set by the scene.
    Template checkPoint;
    Template spawner;

    /// Builds the chain, and a spawn point for each side.
    void CreatCheckPoints();
    void DestroyAllCheckPoints();
    int GetCheckpointRemain() const { return static_cast<int>(checkPointList.size()); }
    /// The point to take next, if any.
    Ref<CheckPoint> ActivePoint() const { return checkPointList.empty() ? Ref<CheckPoint>() : checkPointList.front(); }

    void MoveHumanSpawner(Vector3 position);
    void MoveZombieSpawner(Vector3 position);
    /// Removes a point that was taken.
    void DestroyTargetCheckPoint(CheckPoint& taken);

    /// The point taken last; at first the soldiers' start.
    Vector3 lastCheckPointPos;

private:
    void OnWake() override;
    void OnFrame() override;

    std::vector<Ref<CheckPoint>> checkPointList;
    Ref<Spawner> humanSpawnerObj;
    Ref<Spawner> zombieSpawnerObj;
    bool hasActive = false;
};
