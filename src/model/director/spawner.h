#pragma once

#include "engine/physics/layer_mask.h"
#include "net/behaviour.h"

/// A spawn point. On the host it keeps asking the AI director for batches and makes a squad of one for each unit
/// granted; on clients it only shows its marker.
class Spawner : public net::Behaviour {
public:
    /// Who spawns here.
    enum SpawnType { kFromSpawnMenu = -1, kBothSides, kZombiesOnly, kSoldiersOnly };

    // Set by the template.
    Ref<SceneObject> obj;        ///< The marker.
    Ref<SceneObject> rotateObj;  ///< Its turning part.
    Ref<SceneObject> bossObj;    ///< A model that can replace it.

    /// One of the unseen spawn points at the way points.
    Synced<bool> systemSpawner{this};
    Synced<Vector3> spawnerPos{this};
    Synced<Quaternion> bossRot{this, kNoRotation};
    Synced<bool> bossMoving{this};
    Synced<float> bossSpeed{this};

    bool isActive = false;
    /// Spawns soldiers even while inactive, watched or beset.
    bool firstSpawner = false;

    /// Host: spawns an active spawn point that is not a system one.
    static Spawner& Place(const Template& recipe, Vector3 position, int spawnType);
    /// Starts the requests. The creator calls it right after spawning.
    void InitalizeSpawn(bool isSystemSpawner, int spawnType);

    /// The director's answers: create that many units.
    void ZbReciveSpawnMsg(int spawnAmount);
    void HuReciveSpawnMsg(int spawnAmount);
    /// A fallen human rises: under the control of its player, unless it was an AI soldier.
    void SpawnInfectedHuman(Vector3 pos, Quaternion rot, std::uint32_t playerNetId, bool aiControlled);

    void RpcActiveBossModel();

    // Required of this class, though nothing in this program calls these.
    void ShowBoss();

private:
    void OnStart() override;
    void OnFrame() override;
    void CheckSystemSpawner();
    void PublishPose();
    void FollowHost();

    void ZbSendSpawnRequest();
    void HuSendSpawnRequest();
    bool MayRequest() const;
    bool IsBlocked(LayerMask enemies) const;

    /// Never blocked by nearby units or watching players.
    bool forceSpawn = false;
};
