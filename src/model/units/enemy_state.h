#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/template.h"
#include "units/unit_body.h"
#include "units/zombie/flanking.h"
#include "units/zombie/reaction.h"

class PlayerState;
class RagdollPart;

/// The body of a zombie, whether the AI or a player drives it. Its sources are in zombie/.
class EnemyState : public UnitBody {
public:
    /// This zombie has died or left its player's control; the peer that steers it lets go.
    static inline Event<const SceneObject&> controlLost;

    enum class EnemyType {
        Normal,
        Stealth,    ///< Not on the radar.
        Mucus,      ///< Spits.
        Nightmare,  ///< Holds its victim, and bites through shields.
        Corroded,   ///< Hurts all soldiers nearby.
        Crawler,    ///< Cannot be knocked back.
    };
    /// An ordinary stun only slows a zombie down; a hard one stops it.
    enum class DamageType : std::uint8_t { Default, Stun };

    struct DamagerData {
        std::uint32_t networkID = 0;
        float totalDamage = 0;
        void Initalize() { totalDamage = 0; }
    };

    /// How far short of its target it stops.
    static constexpr float kBiteDistance = 1.5f;

    EnemyState() { hp = hpDefault = 50; }

    // Set by the template.
    EnemyType enemyType = EnemyType::Normal;
    /// The point that is aimed at, and from which it sees and spits.
    Ref<SceneObject> raycast;
    /// The carrier of its spit.
    Template objectSync;
    Template fireEffect;
    Ref<SceneObject> catchingEffect;
    Ref<SceneObject> stunEffect;
    /// If it has them: a whole part and its maimed stand-in.
    std::vector<Ref<SceneObject>> bodyPart;
    /// It makes for `groupPos` even while it has a target.
    bool attackBase = false;

    // Set by its squad and its record, as are `hpDefault` and `speedDefault`.
    float damage = 20;
    int reward = 50;
    /// How well it stands up to stuns and pushes; from 40 on it feels neither.
    int strength = 0;

    /// The soldier that it is after.
    Ref<PlayerState> targetState;
    /// The player who assists in its death; see `CheckAssist`.
    std::uint32_t networkID = 0;

    /// Host: a player drives it, and which.
    bool controlledByPlayer = false;
    std::uint32_t controllerId = 0;
    /// Client: the local player drives it, and may move it ahead of the host's word while it has no target.
    bool clientPlayerCtrl = false;
    bool clientMovementPredict = false;

    // Life and death: life.cpp

    /// Host: the bring-up, once the record has activated the body.
    void ReInvoke();
    void RemoveUnit() override;

    // Walking: movement.cpp

    /// A runner is that much faster for a moment. Does nothing to a slower zombie.
    void ChangeRunSpeed(float boost);

    // attacks.cpp

    /// Whether it would still hold a soldier that it has caught.
    bool GetCatchState() const;
    /// Host: a second request while it draws breath makes it spit in an arc.
    void PlayerSpit(Vector3 target);

    // Being hurt: damage.cpp

    /// Host: the one way to hurt, push or stun a zombie. It is pushed `knockBack` metres away from the point `source`,
    /// and stunned for `lagTime` seconds.
    void ZbUnderAttack(Vector3 source, float knockBack, float lagTime, float hitDamage, DamageType damageType);
    /// Slows it to a jog for that many seconds.
    void DownSpeed(float time);
    /// Every peer: sets it burning, at that player's credit.
    void LightUp(std::uint32_t playerId);
    void PutOut();
    /// Host: puts a hit on it into the dealer's statistics. To be called before the damage is dealt.
    void Credit(std::uint32_t dealer, float hitDamage, float stunCredit, bool kill, bool headShot = false);
    /// Damage is not kept by player, so nobody ever assists.
    void WriteDamagerData(std::uint32_t /*networkID*/, float /*damage*/) {}
    /// Whether one player has dealt half its health; that player is then in `networkID`.
    bool CheckAssist();
    /// A head shot takes nothing off the model.
    void DisableHeadPart() {}

    // Pushing its corpse, away from the point `source`: corpse.cpp

    /// Host: on every peer, if it is dead. The bone may be empty.
    void ForceSync(Ref<RagdollPart> ragdoll, Vector3 source, float hitDamage);
    void GrenadeForceSync(Vector3 source);
    /// On this peer, if it is dead or dies within a second.
    void AddForceToPart(Ref<RagdollPart> ragdoll, Vector3 source, float hitDamage);
    void GetRagdollPart(std::string_view ragDollName, Vector3 source);
    void AddGrenadeForce(Vector3 source);

    // Driven by a player: player_control.cpp

    /// Host. It is released when it dies, or when the player's hub object is gone.
    void EnablePlayerControl(std::uint32_t playerId, Ref<SceneObject> hub);
    void DisablePlayerControl();
    /// The origin means that it stands.
    void PlayerSetTargetPos(Vector3 point);
    void PlayerAttackCommand();
    /// 0 while its agent is off.
    float ZombieNavSpeed() const;

    /// The driving player's client. All of these do nothing on the host.
    void EnableClientPlayerControl();
    void DisableClientPlayerControl();
    void ClientPlayerMove(Vector3 point);
    void ClientPlayerStopMove();
    void ClientPlayerForceSyncToServerPosition(Vector3 position);
    void ClientResetPlayerMoveTemp() { clientDestinationTmp = kZero; }
    void SetZombieNavSpeed(float speed);
    void SetNavStoppingDistance(float distance);
    bool IsClientAllowMove() const;

    // Required of every zombie; nothing here calls them.

    bool GetInvincible() const { return isInvincible; }
    bool IsClientPlayerNavStopped() const;
    void SetClientPlayerNavStopped(bool stopped);

private:
    // What it is doing, in groups that each life starts afresh.

    struct Attacking {
        /// Its target is in reach, and it stands to bite.
        bool active = false;
        bool spitting = false;
        Vector3 spitTargetPos;
        int darkSphereClickCount = 0;
    };

    static constexpr float kJogSpeed = 4;
    static constexpr float kRunSpeed = 9;

    // life.cpp
    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;
    void InitalFinished();
    void SystemExecute();
    void DieOnHost();
    void ClientDead() override;
    void StopLiving();
    Routine Recycle(Seconds recycleTime);
    /// A wave runs, and the freeze does not hold it.
    bool MayAct() const;
    bool IsReeling() const { return reaction.laging || reaction.backing; }

    // movement.cpp
    void HostFrame() override;
    void Move();
    void Chase();
    void CrossLink();
    void OffmeshlinkComplete();
    void Land();
    void RunSpeedReturn() { ChangeRunSpeed(0); }
    void RestoreSpeed();
    void AnimatorControl();
    std::string_view CurrentAction() const;
    void ShowAction(std::string_view flag) const;

    // flanking.cpp
    /// Where it makes for: its target, or for a while a point to one side.
    Vector3 GetTargetPosition();

    // attacks.cpp
    void Attack();
    Ref<PlayerState> NearestSoldierInSight() const;
    void LoseTarget();
    void CheckReach();
    Routine DamageDelay(Ref<PlayerState> victim);
    void Corrode();
    void Hurt(PlayerState& soldier);
    bool MaySpit() const;
    void StartSpit(Vector3 target);
    void FinishSpit();
    void StopSpit();
    // Timers that only measure: each state lasts for as long as its timer is pending.
    void StopChase() {}
    void SpitCD() {}
    void StopPlayerAttack() {}

    // damage.cpp
    void React(Vector3 source, float push, float stun, bool hard);
    Routine Lag();
    void SpeedReturn();
    void Burning();

    // corpse.cpp
    Routine AddForceDelay(Ref<RagdollPart> ragdoll, Vector3 source, float hitDamage);

    // player_control.cpp
    void ConnectionCheck();
    void LeaveLocalControl() const;
    bool Predicts() const;
    bool LooksReeling() const;

    Attacking attacking;
    Reaction reaction;
    Flanking flank;
    Ref<SceneObject> fireObj;
    std::uint32_t lightUpId = 0;
    std::vector<DamagerData> damagerData;

    Ref<SceneObject> playerObject;
    Vector3 playerCtlTargetPos;
    Vector3 clientDestinationTmp;
};
