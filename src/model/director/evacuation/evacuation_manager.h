#pragma once

#include <vector>

#include "engine/scene/template.h"

class Gate;
class Spawner;
struct NavPath;

/// The Evacuation objective: gates held one after the other while a spawn point walks after the soldiers.
/// The host runs it.
class EvacuationManager : public Component {
public:
    static inline Ref<EvacuationManager> singleton;

    // Set by the scene.
    Ref<SceneObject> obstaclesParent;  ///< Its children stand in this mode only.
    Ref<SceneObject> gatesParent;      ///< The gate places lie below it; the last is the evacuation point.
    Ref<SceneObject> startPoint;
    Template gate;
    Template spawner;

    bool isEvacuationMode = false;
    /// The obstacles are on.
    bool hasActived = false;
    /// The length of the way from `startPoint` to where the walking spawn point last stopped.
    float spawnerTotalDistance = 0;

    void CreatGates();
    void DestroyAllGates();
    /// Blows up a gate whose clock has ended, and moves on to the next.
    void DestroyTargetGate(Gate& fallen);
    void ActiveObstacles() { SetObstacles(true); }
    void InactiveObstacles() { SetObstacles(false); }

    /// The number of gate places plus one; 0 without a `gatesParent`.
    int PresetGateCount() const;
    Vector3 GetEvacuationPosition() const;
    /// The gate being held, if any.
    Ref<Gate> ActiveGate() const { return gatesList.empty() ? Ref<Gate>() : gatesList.front(); }
    Ref<Spawner> WalkingSpawner() const { return spawnerObj; }

    // Required of this class, though nothing in this program calls these.
    /// For a repeating timer: shows the walking spawn point's boss model, and ends when that point is gone.
    void SpawnerBossSync();

private:
    void OnWake() override;
    void SetObstacles(bool on);
    void SystemBarrier(Vector3 position, Quaternion rotation);
    void SystemBarrierDetect();
    Routine MoveSpawner();
    Routine WalkSpawnerAlong(NavPath path, float stopDistance, float setOffTime);
    void SpawnerMoving();
    void StopWalking();

    std::vector<Ref<Gate>> gatesList;
    Ref<Spawner> spawnerObj;
    Vector3 systemBarrierPos;
    Quaternion systemBarrierRot;
    bool spawnerSoldierDetected = false;
};
