#pragma once

#include <vector>

#include "director/position_check.h"
#include "engine/scene/template.h"

class PlayerState;
class Spawner;

/// The AI director, at work on the host only: it grants spawn points their batches, declares a side wiped out, and
/// keeps the targets that squads head for.
class AIMain : public Component {
public:
    /// The networked spawn point; set by the scene.
    Template spawner;

    /// All-out attack: few zombies are left.
    bool zbAttack = false;
    /// The zombies' common target is alive, and where it is.
    bool haveTarget = false;
    Vector3 zbAttackPos;
    /// Where patrolling soldiers go.
    std::vector<Vector3> huDeployPos = std::vector<Vector3>(2);

    /// Still to spawn in this round. Whoever creates a zombie squad or a player's soldier lowers these.
    int zbTotalAmount = 100;
    int huTotalAmount = 100;

    /// Sets the director to work, when the host's own player starts.
    void Inital();
    void ResetRound();
    /// In CheckPoint mode the system spawn points rest, and only mark how far the soldiers have come.
    void ResetSystemSpawner(bool checkPointMode);

    /// When a batch is granted, the spawn point is told its size before these return.
    void ZombieSpawnRequest(Spawner& asker);
    void HumanSpawnRequest(Spawner& asker);

    /// A point was captured: more zombies may come, and yet more after the next.
    void SetCheckPointNextZbAmount();
    void ResetCheckPointZbAmount();

private:
    void CreatSpawner();
    void ZombieSpawnCD() { zbSpawnCD = false; }
    void HumanSpawnCD() { huSpawnCD = false; }
    void ZombieMove();
    void ZombieTargetSelect();
    void HumanDeployPosSwitch();
    void CheckPointSpawnerControl();
    Routine SpawnerCheckPath(std::size_t spawnerIndex);
    void PlayerBugPositionCheck() { positionCheck.CheckNext(); }

    int maxUnitsAmount = 5;
    /// Still to spawn in the current burst.
    int zbAmountPerWave = 0;
    int huAmountPerWave = 0;
    bool zbSpawnCD = false;
    bool huSpawnCD = false;
    Ref<PlayerState> zbAttackTarget;

    std::vector<Ref<Spawner>> spawnerList;
    std::size_t spawnerListIndex = 0;
    bool isCheckPointMode = false;
    static constexpr int kCheckPointZombieStep = 20;
    int checkpointRemainZbAmount = 0;
    int checkpointNextZbAmount = kCheckPointZombieStep;

    PositionCheck positionCheck;
};
