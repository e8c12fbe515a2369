#pragma once

#include <cstdint>
#include <string>

#include "combat/hero_item.h"
#include "engine/scene/event.h"
#include "net/behaviour.h"

class Animator;
class EnemyState;
class PlayerNameUI;
class PlayerState;
class UnitBody;

/// The networked record of one soldier or zombie. It has no model: each peer attaches a pooled body to it. In every
/// frame the host copies its body into the record, and each client the record into its body. The record goes a second
/// after the unit's death; the bodies find their own way back to their pools.
///
/// A spawner spawns the record and writes its spawn data in one call. For an AI unit it also prepares the body `obj`.
class UnitSync : public net::Behaviour {
public:
    /// The host has handed this peer's player the zombie of that body.
    static inline Event<Ref<SceneObject>> zombieHandedOver;
    /// A body that this peer's player may follow on the map has entered the match; true for a soldier. Neither the
    /// player's own soldier nor a stealthy zombie is one.
    static inline Event<Ref<SceneObject>, bool> bodyTracked;

    enum class UnitTypy { Soldier, Zombie };

    explicit UnitSync(UnitTypy unitTypy);

    Synced<Vector3> unitPos{this};
    Synced<Quaternion> unitRot{this, Quaternion(0, 0, 0, 0)};
    Synced<std::string> selectedGun{this, "UMP45"};
    Synced<std::string> secondaryGun{this, "M870"};
    Synced<float> animLookDir{this};
    Synced<float> hpSync{this, 100};
    Synced<int> ammoSync{this, 40};
    Synced<bool> isReloading{this};
    Synced<bool> animWalk{this};
    Synced<bool> animWalkLeft{this};
    Synced<bool> animWalkRight{this};
    Synced<bool> animWalkBack{this};
    Synced<bool> animWalkShake{this};
    Synced<bool> animReload{this};
    Synced<bool> animDead{this};
    Synced<bool> animRun{this};
    Synced<bool> animAimming{this};
    Synced<bool> animMelee{this};
    Synced<bool> animIdleCheck{this};
    Synced<bool> animIdleAim{this};
    Synced<bool> zbAttack{this};
    Synced<bool> zbAttacked{this};
    Synced<bool> zbRun{this};
    Synced<bool> zbDeath{this};
    Synced<bool> zbKnockback{this};
    Synced<float> zbAnimSpeed{this, 1};
    Synced<float> zbMoveSpeedAnim{this};
    /// A player's own soldier.
    Synced<bool> isPlayerObj{this};
    Synced<std::string> playerName{this, "Player"};
    Synced<std::string> mutantType{this, "Normal1"};
    /// A soldier's class or a zombie's kind. The default is neither, so a client waits for the real one.
    Synced<std::uint8_t> specificity{this, 100};

    const UnitTypy unitTypy;
    /// The body, and the one of its two possible components that it has.
    Ref<SceneObject> obj;
    Ref<PlayerState> playerState;
    Ref<EnemyState> enemyState;
    Ref<Animator> animator;
    /// Over the head of another player's soldier; the view fills it in when `nameTagWanted` is raised, and empties it
    /// when `nameTagReturned` is.
    Ref<PlayerNameUI> playerNameScript;
    /// Another player's soldier has come up here, and wants its name over it.
    Event<> nameTagWanted;
    /// That soldier has died: its name goes back.
    Event<> nameTagReturned;

    Vector3 startPos;
    Quaternion startRotation = kNoRotation;
    /// The owning player's id, or 0.
    std::uint32_t unitNetID = 0;
    int perkFactor = 0;

    // Known to the host alone.
    /// The slot in hand.
    std::uint8_t currentGun = 0;
    float resistance = 0;
    int reward = 50;
    int strength = 0;
    HeroItem heroItem;
    /// Placed from the spawn menu.
    bool manualSpawn = false;

    bool IsUnitDead() const { return hpSync <= 0; }

    /// A resistance outside 0 to 0.5 counts as none, unless the host allows rule changes.
    void SendSpawnData(float spawnResistance);
    void SendSpecificityInfo(std::uint8_t value) { specificity = value; }
    void SendZbSpawnData(int killReward, int zombieStrength, Quaternion rotation);
    void SetManualSpawn() { manualSpawn = true; }
    /// Host: removes the record from all peers at once.
    void FirstDestory() { Object().Destroy(); }

    // Bodies of calls, to be sent with `ToAll`. Those for a body do nothing on a peer that has none yet.

    void RpcSetNetID(std::uint32_t netID) { unitNetID = netID; }
    void RpcSetStartPos(Vector3 position) { startPos = position; }
    void RpcSendStartRotation(Quaternion rotation) { startRotation = rotation; }
    /// A level outside 0 to 10 counts as 0.
    void RpcSetPerkFactor(int level);
    void RpcSendSpecificityInfo(std::uint8_t value) { specificity = value; }
    void RpcSendHeroItemInfo(std::optional<HeroItem> hero) { heroItem = hero.value_or(HeroItem::Empty()); }

    void RpcServerSendHitMsg(const std::string& hitTag, Vector3 hitPos, Vector3 hitNor, std::uint8_t bullet,
                             std::uint8_t roundType);
    void RpcSyncCurrentSelectGun(std::uint8_t slot);
    void RpcReplaceWeapon(const std::string& replaceTarget);
    void RpcSendCatchingEnemyPos(Vector3 zombiePos, Vector3 holdPos);
    void RpcCreatBloodEffect();
    void RpcHealEffect();

    void RpcServerSyncForce(const std::string& ragDollName, Vector3 source);
    void RpcServerSyncGrenadeForce(Vector3 source);
    void RpcZbHeadShotMsg();
    void RpcLightUpZombie(std::uint32_t lightUpId);
    /// Hands the zombie to that player as soon as its peer has the body.
    void RpcStartPlayerControl(std::uint32_t controllerId);

    // Required of this class, though nothing in this program calls these.
    float GetHp() const { return hpSync; }
    void SendHeroItemInfo(const HeroItem& hero) { heroItem = hero; }

private:
    // record/bring_up.cpp
    void OnStart() override;
    void BringUpHostSoldier();
    void BringUpHostZombie();
    Routine ClientCreatDelay();
    Routine ClientCreatZbDelay();
    void PrepareSoldier(PlayerState& soldier) const;
    void Attach(UnitBody& body);
    void AttachSoldier(PlayerState& soldier);
    void AttachZombie(EnemyState& zombie);
    void SetPerkFactorDelay();
    void SyncCurrentSelectGun();
    bool IsOwnSoldier() const;

    // record/copying.cpp
    void OnFrame() override;
    void PublishHp(float hp);
    void PublishPose();
    void PublishSoldier();
    void PublishZombie();
    void FollowSoldier();
    void FollowZombie();
    void FollowPose(bool glides);

    Routine StartPlayerControl();

    bool destroyDelay = false;
};
