#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "combat/hero_item.h"
#include "engine/scene/event.h"
#include "units/recovery.h"
#include "units/unit_body.h"
#include "units/weapon_slots.h"

class CharacterController;
class EnemyState;
class Guns;
class GunStandard;
class Melee;
class NavObstacle;
class PlayerNameRender;

/// The body of a soldier, whether a player or the AI drives it. Its sources are in soldier/.
class PlayerState : public UnitBody {
public:
    /// Each class has a perk, which `perkFactor` scales.
    enum class CharacterType {
        Normal,     ///< Regenerates, and now and then heals those nearby.
        Ranger,     ///< More ammunition, quicker reloads.
        SWAT,       ///< Longer stuns.
        Mercenary,  ///< More health, and regenerates.
        North,      ///< Hurts the zombies that hurt it.
        Delta,      ///< Harder knock-backs.
        Elite,      ///< More damage.
    };

    /// The local player's soldier has died, and the player no longer steers it.
    static inline Event<> localSoldierLost;
    /// The local player's soldier stands by a weapon that it may take up, of that key.
    static inline Event<const std::string&> weaponOffered;
    /// Slime has slowed the local player's soldier, or has worn off.
    static inline Event<bool> localSlimed;

    static constexpr std::uint8_t kPrimary = 0;
    static constexpr std::uint8_t kSecondary = 1;
    static constexpr int kHighestPerk = 10;
    static constexpr float kWalkSpeed = 4.5f;
    static constexpr float kFullHealth = 100;
    /// Of its agent, while no zombie is in sight.
    static constexpr float kTurnSpeed = 360;
    static constexpr float kStoppingDistance = 2;

    PlayerState() { speedDefault = kWalkSpeed; }

    // Set by the template.
    CharacterType characterType = CharacterType::Normal;
    /// Off, except while the local player steers the body; `capsule` is off then.
    Ref<CharacterController> controller;
    Ref<NavObstacle> navObstacle;
    /// Weapons hang on `hand`, a shield on `shield`, each with its grip at `iK`.
    Ref<SceneObject> iK;
    Ref<SceneObject> hand;
    Ref<SceneObject> shield;
    /// The eye.
    Ref<SceneObject> shootRayOrigin;
    Ref<SceneObject> grenadePoint;
    /// Where the name is shown.
    Ref<SceneObject> playerName;
    Ref<PlayerNameRender> playerNameRender;
    Ref<Melee> meleeScript;

    // Set before the bring-up.
    /// The keys of the two weapons.
    std::string selectGunTemp = "UMP45";
    std::string secondaryTemp = "M870";
    /// The owning player's id, or 0.
    std::uint32_t unitNetID = 0;
    /// The share of damage that it ignores.
    float resistance = 0;
    HeroItem heroItem;
    bool manualSpawn = false;

    /// Up to `kHighestPerk`.
    int perkFactor = 0;
    bool aiControlled = true;
    /// The speed at which a player moves it.
    float speedCurrent = kWalkSpeed;
    bool isCaptain = false;
    /// Host: it died in the fight, and its corpse is to be seen where it fell.
    bool hasFallen = false;
    /// Zombies leave it alone: a lift has taken it up.
    bool roof = false;

    /// The slot in hand, its gun, and "Shield" or "Normal".
    std::uint8_t currentGun = kPrimary;
    Ref<Guns> gunScript;
    std::string currentGunType = "Normal";
    /// The weapon that it took last.
    Ref<SceneObject> gun;
    /// The stand that it stood at last.
    Ref<GunStandard> gunStandard;

    /// Held by a zombie. A player's peer also learns where that stands, and where it holds the soldier.
    bool isCatched = false;
    Vector3 catchingEnemyPos1;
    Vector3 catchingEnemyPos2;

    /// It holds its ground and backs away by itself. Off in a squad that follows a player, which it tells instead of a
    /// zombie nearby, and of the way to that zombie.
    bool groupAIEnabled = true;
    bool closelyContact = false;
    Vector3 closelyContactDir;

    // Life and death: life.cpp

    /// The bring-ups of the host's and of a client's copy, once the record has activated the body.
    void ReInvoke();
    void ClientReInvoke();
    /// Host. Every hit that is accepted costs at least one point.
    void Damaged(float damage);
    void RemoveUnit() override { Damaged(kForcedKill); }
    void SetSpecificityEffect();
    /// Host: changes the number of living AI soldiers, and tells everyone.
    static void CountAISoldiers(int change);

    bool GetAIControlled() const { return aiControlled; }

    // Healing: healing.cpp

    /// Host: stores a little healing, which is paid out over the next seconds.
    void Heal();
    void HealImmediately(int value);
    void CreatBloodEffect() const;
    void HealEffect() const;

    // What others do to it, and the host's checks: conditions.cpp

    /// Host: the zombie holds it for as long as that attacks.
    void SetCatch(EnemyState& zombie);
    /// Slime: a fifth of its speed until a second after the last call.
    void SpeedDown();
    /// Host: clears `roof` once the soldier is down again.
    void StartRoofCheck();
    /// Host: it counts as evacuated for the next half second.
    void SetEvacuated();
    bool CheckEvacuated() const;

    // Weapons and ammunition: weapons.cpp

    /// The key itself if it is a weapon's, else that of the standard weapon.
    static std::string KnownWeapon(const std::string& key);
    /// Empty before the soldier has that weapon.
    Ref<Guns> WeaponIn(std::uint8_t slot) const { return slots.WeaponIn(slot); }
    /// Does nothing for the slot in hand, for one that does not exist, and before it has both weapons.
    void SwitchWeapon(std::uint8_t switchType);
    /// It stands at a stand that offers that weapon.
    void DetectWeapon(const std::string& replaceTarget, Ref<GunStandard> stand);
    /// Exchanges the weapon in hand. Ignores a key that is no weapon's.
    void ReplaceWeapon(const std::string& replaceTarget);
    /// Adds that share of its default reserve to each weapon. False, with nothing changed, unless it has both.
    bool CollectAmmo(float percent) { return slots.CollectAmmo(percent); }
    bool IsOutOfAmmo() const { return slots.IsOutOfAmmo(); }
    void SetReloadT() { mind.gunReloads = true; }
    void SetReloadF() { mind.gunReloads = false; }
    /// Whether the weapon with that key has a scope.
    static bool IsSniper(std::string_view key);
    bool CheckSniper(std::uint8_t weaponIndex) const;
    bool CheckMeleeWeapon(std::uint8_t weaponIndex) const;
    bool CheckExcludeWeaponOfAutoFire(std::uint8_t weaponIndex) const;
    /// One pellet's hit: from the host's gun to the record, and from the record to a client's gun.
    void ServerSendHitMessage(const std::string& hitTag, Vector3 hitPos, Vector3 hitNor, std::uint8_t bullet,
                              std::uint8_t roundType) const;
    void ClientReciveHitMessage(const std::string& hitTag, Vector3 hitPos, Vector3 hitNor, std::uint8_t bullet,
                                std::uint8_t roundType) const;

    // melee_swing.cpp

    /// Does nothing during the cool-down. On a client it also asks the host to swing.
    void StartMelee();
    bool CheckMeleeing() const;

    // The AI's walking: movement.cpp

    void TurnToPlayerControl();
    void TurnToAIControl();

    // Required of this class, though nothing in this program calls these.

    /// Host: a hit of 10 a moment later.
    void LifeLost();
    /// Whether a zombie has held it in the last two seconds.
    bool CatchedRecently() const;
    void SendSpawnData(float share) { resistance = share; }
    void ReciveSpecificityInfo(std::uint8_t value) { specificity = value; }
    void SetHeroItem(const HeroItem& hero) { heroItem = hero; }
    void SetManualSpawn() { manualSpawn = true; }

private:
    /// What the AI has in mind; forgotten with each life.
    struct Mind {
        bool enemyDetected = false;
        /// It turns to `finalRotation`, and eases its aim up or down to `lookDir`.
        bool turnToEnemy = false;
        bool lerpLookDir = false;
        Quaternion finalRotation = kNoRotation;
        float lookDir = 0;
        /// It holds its ground after a contact.
        bool isChecking = false;
        /// It backs away to `targetPosition`, or breaks out to it.
        bool isBacking = false;
        bool breakOut = false;
        Vector3 targetPosition;
        bool enableBack = true;
        /// Its health when it last backed away.
        float backHp = kFullHealth;
        bool gunReloads = false;
    };

    // life.cpp
    void OnDisable() override;
    void BringUp();
    void InitalFinished();
    void DieOnHost(bool forced);
    void ClientDead() override;
    void StopLiving();
    void LeaveLocalControl();
    Routine HuRecycle(Seconds recycleTime);
    bool IsLocalPlayers() const;
    void ClearPose() const;

    // healing.cpp
    void Healing();
    void AutoRecover();
    void DoomRecover();
    void HealThoseNearby() const;

    // conditions.cpp
    void ConnectionCheck();
    void BlackListCheck();
    void SystemExecute();
    void RoofCheck();
    void SpeedRecover();
    void SetSpeed(float speed, bool slimed);
    // Timers that only measure: each state lasts for as long as its timer is pending.
    void ResetCatchedRecently() {}
    void ResetEvacuated() {}
    void SetMeleeingFalse() {}
    void MeleeCD() {}

    // weapons.cpp
    const std::string& KeyIn(std::uint8_t slot) const { return slot == kPrimary ? selectGunTemp : secondaryTemp; }
    bool HoldsGuardWeapon() const;
    void SettleLoadout();
    Guns& TakeWeapon(std::uint8_t slot);
    void Draw(Guns& weapon);
    void ReturnWeapon(std::uint8_t slot);
    void CreatSecondaryWeapon();
    void ShieldMeshRendererEnable();
    void MercenaryInitialHp();

    // ammunition.cpp
    void GiveSpawnAmmo();
    void RangerCollectAmmo();
    void RecordPlayerAmmo() const;
    /// False for a soldier that is owed fresh reserves instead.
    bool RestorePlayerAmmo();

    // melee_swing.cpp
    void MeleeDetect();
    void SetMeleeFalse();

    // movement.cpp
    void HostFrame() override;
    void AnimAndNav();
    void AnimateWalk() const;
    void ChooseDestination();
    bool Hurries() const;
    void SetSpecialIdleState();
    void ResetSpecialIdleState();
    void NavEnable();

    // tactics.cpp
    void EnemyDetect();
    void LoseSight();
    void Engage(const EnemyState& target, const std::vector<Ref<EnemyState>>& nearby);
    void BackAway(const EnemyState& target, const std::vector<Ref<EnemyState>>& nearby, bool darkSphereNear);
    void AimAt(const EnemyState& target);
    void AIReload();
    void LookDirLerpStop() { mind.lerpLookDir = false; }
    void ResetIsChecking() { mind.isChecking = false; }
    void StopBreakOut() { mind.breakOut = false; }
    void ResetBackInfo();
    void ResetBackingDelay();

    WeaponSlots slots;
    Mind mind;
    Ref<EnemyState> catchingEnemy;
    Recovery recovery;
};
