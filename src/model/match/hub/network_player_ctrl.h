#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "combat/hero_item.h"
#include "combat/weapon_stats.h"
#include "director/player_stats.h"
#include "match/hub/ad_item_quota.h"
#include "match/hub/end_screen_rows.h"
#include "match/hub/orders.h"
#include "match/hub/relayed_pose.h"
#include "match/hub/reservation_watch.h"
#include "net/behaviour.h"

class GroupData;
class Label;
class PlayerState;
class UnitSync;

/// A player's hub: its networked object, through which every request of that player reaches the host and most of the
/// host's news reaches the players. The host trusts no argument of a command.
///
/// The Cmd, Rpc and Target methods are bodies. Send them: `networkCtrl->ToHost<&NetworkPlayerCtrl::CmdGiveUpHero>()`.
/// A call to all that is meant for one player carries that player's id.
class NetworkPlayerCtrl : public net::Behaviour {
public:
    /// The local player's hub; empty until it has started.
    static inline Ref<NetworkPlayerCtrl> networkCtrl;

    /// What one step of a loadout's resistance takes off the damage.
    static constexpr float kResistanceStep = 0.05f;
    /// After granting a player a soldier, the host grants that player none for this long.
    static constexpr Seconds kReplaceRequestCoolDown{30};

    struct PlayerVerification {
        std::string version = "1.0.0";
        auto Fields() { return std::tie(version); }
    };

    /// What the player's soldier carried when it died, kept for its return.
    struct PlayerAmmoData {
        std::string primaryName;
        std::string secondaryName;
        int primaryAmmo = 0;
        int primaryMaxAmmo = 0;
        int secondaryAmmo = 0;
        int secondaryMaxAmmo = 0;
    };

    // Set by the hub's template: a soldier's record, a placed squad, an AI squad, a projectile and an obstacle.
    Template unitSync;
    Template spawnGroup;
    Template spawnAIGroup;
    Template grenadeSync;
    Template obstacleSync;

    /// `NetId()`, on the owner only.
    std::uint32_t netID = 0;
    bool isServerReady = false;
    bool isHero = false;
    bool isMVP = false;
    std::uint32_t mvpID = 0;
    /// The game server ends the match after this round.
    bool gameOverMsg = false;
    /// Host: the ids that have reported their scene as loaded. Kept by the host's own hub.
    std::vector<std::uint32_t> loadedPlayersID;

    /// Whether the id is the local player's.
    static bool IsOwnId(std::uint32_t id) { return networkCtrl && networkCtrl->NetId() == id; }
    /// Host: the record of the soldier that a remote player was given last.
    Ref<UnitSync> GetUnitSync() const { return unitSyncScript; }
    PlayerAmmoData& GetPlayerAmmoData() { return playerAmmoData; }

    // Joining: start_up.cpp

    void CmdSendPlayerVerificationToServer(std::optional<PlayerVerification> verification);
    void CmdSendLoadedMsg(std::uint32_t id);
    void CmdCreatPlayerID();
    void CmdCreatPlayerStats(const std::string& playerName);
    void CmdGetCurrentWaveCount();
    void CmdRequestWeaponStats();
    void RpcServerAlready();
    void RpcSendCurrentWaveCount(std::uint32_t clientID, int waveCurrent);
    void TargetReciveWeaponStats(std::vector<WeaponStats> weaponStats);

    // A remote player's camera and soldier, as that player moves them: pose_relay.cpp

    void CmdSetPlayerPosition(std::uint32_t playerID, Vector3 playerPos);
    void CmdClientPlayerSyncPos(Vector3 pos, float syncDeltaTime, bool aimming);
    void CmdClientPlayerSyncRot(Quaternion rot);
    void CmdClientPlayerSyncLD(float dir);
    void CmdClientPlayerSyncW(bool on) { pose.animWalk = on; }
    void CmdClientPlayerSyncWL(bool on) { pose.animWalkLeft = on; }
    void CmdClientPlayerSyncWR(bool on) { pose.animWalkRight = on; }
    void CmdClientPlayerSyncWB(bool on) { pose.animWalkBack = on; }
    void CmdClientPlayerSyncRun(bool on) { pose.animRun = on; }
    void CmdClientPlayerSyncAim(bool on) { pose.animAimming = on; }
    void CmdClientPlayerSyncMelee(bool on) { pose.animMelee = on; }

    // Getting a soldier or a zombie: take_over.cpp

    void CmdPlayerReplaceAIRequest(std::uint32_t networkID);
    void CmdStartTpsPlayer(const std::string& selectedGun, const std::string& secondaryGun, Vector3 spawnPos,
                           const std::string& playerName, float resistance, std::uint8_t specificity, int perkFactor,
                           int heroItemIndex);
    void CmdPlayerReplaceZombieRequest(std::uint32_t networkID);
    void CmdPlayerSetZombieTargetPos(Vector3 targetPos);
    void CmdPlayerSetZombieAttack();
    void CmdPlayerSetZombieSpit(Vector3 targetPos);
    void RpcServerReplaceAICallback(std::uint32_t networkID, Vector3 startPos, float resistance,
                                    std::uint8_t specificity, const std::string& primaryW,
                                    const std::string& secondaryW);

    /// The loadout of one of the round's heroes, as strong as the wave allows. The index is clamped.
    static SoldierLoadout HeroLoadout(int heroItemIndex);
    /// Host: spawns a soldier for this hub's player, marks the player alive and ends its cool-downs. It checks nothing,
    /// so the host's own player comes here directly.
    UnitSync& SpawnSoldier(const SoldierLoadout& loadout, Vector3 spawnPos, const std::string& playerName);
    /// Host: kills and clears away the AI soldier that is reserved for this hub's player. False when there is none.
    bool ConsumeReservation();

    // Fighting: combat_relay.cpp

    void CmdClientPlayerFire(Vector3 cameraPos1, Vector3 cameraPos2, float shakeValue, std::uint8_t roundType,
                             std::uint32_t clientHitNetId, Vector3 clientHitLocalPoint);
    void CmdClientPlayerMelee();
    void CmdClientPlayerReload();
    void CmdPlayerSwitchWeapon(std::uint8_t weaponType);
    void CmdReplaceWeapon(const std::string& replaceTarget);
    void CmdClientThrowGrenade(Vector3 startPos, Vector3 startRot, Vector3 cameraPos, Quaternion cameraRot,
                               const std::string& grenadeType, std::uint32_t unitNetID);
    void TargetHitMarkMessage();

    /// Host: launches a grenade of this hub's player, with no check or cool-down. An unknown type throws nothing.
    void ThrowGrenade(const GrenadeThrow& grenade);
    /// Host: shows that player, if there is one, the hit marker.
    void SendHitMarkerMessage(std::uint32_t netId);

    // Squads and obstacles. The host calls these on its own hub, whose player hears of a refusal: placing.cpp

    void CreatGroup(const SoldierSquadOrder& order);
    void AICreatGroup(const SoldierSquadOrder& order);
    void AICreatZbGroup(const ZombieSquadOrder& order);
    void PlayerSpawnSoldierRequest();
    /// The barrier of an Evacuation gate.
    void SystemPlaceObstacle(Vector3 pos, Quaternion rot);
    void ResetMvpObstacleCD();

    void CmdMoveGroup(const std::string& groupName, Vector3 groupTargetPos);
    void CmdClientChangeGroupAI(const std::string& groupName, bool isOn);
    void CmdMvpPlaceObstacle(std::uint32_t id, Vector3 pos, Quaternion rot);
    void RpcPlayerSpawnSoldierRequestCallback(bool allow, std::uint32_t instanceId);
    void RpcUnitsReachedMaxMsg(std::uint32_t instanceId);
    void RpcNoMoreUnitMsg(std::uint32_t instanceId, bool isHuman);

    // News of the world: broadcasts.cpp

    void CmdSendServerTime();
    void CmdGetSoldierPosition(std::uint32_t id);
    void RpcServerTimeCallBack(int time, int totalTime);
    void RpcSyncWaveStartUI(int wave);
    /// `value` is a `WaveManager::Result`.
    void RpcSyncWaveCompleteUI(int value);
    void RpcSyncRulesData(bool infection, std::uint8_t timeover, bool showHp, int weightGrow);
    void RpcSyncRecordBoardInfo(bool allowChangeRules, int gameMode, int gameDifficulty, int gameMap, int wavesVictory);
    void RpcSyncUnitsAmount(int huAmount, int zbAmount);
    void RpcSyncAISoldierAmount(int amount);
    void RpcSyncObstaclesStates(bool isActive);
    void RpcSyncEvacuationObstaclesStates(bool isActive);
    void RpcServerSendGameOverMsg();
    void RpcCreatInfectionEffect(Vector3 pos);
    void RpcEnableNukeEffectUI();
    void RpcSendSoldierPosition(std::uint32_t id, Vector3 pos);

    // Scores, the MVP, heroes and the end screen: scores.cpp

    /// Host: both count only while a wave runs, and only for a player with a statistics record.
    void RecordDamageMsg(const HitCredit& hit);
    void RecordHealData(std::uint32_t networkID, int heal);

    void CmdGiveUpHero();
    void CmdSendPlayerInfoToServer(bool isCommander, const std::string& playerName, int deadTimes, int income);
    void RpcSyncPlayerStats(std::vector<PlayerStats> playerStatsArray);
    void RpcSyncMvpTag(bool isTheMvp, std::uint32_t idOfMvp);
    void RpcSetHero(bool hero) { isHero = hero; }
    void TargetSendHeroItems(std::vector<HeroItem> heroItems);
    void RpcServerSendEndMsg(bool isVictory);
    void RpcServerPlayerInfoCallBack(const std::vector<std::string>& playerName, const std::vector<int>& deadTimes,
                                     const std::vector<int>& income);

    // chat.cpp

    void CmdPlayerSendChatMessage(const std::string& playerName, const std::string& msg);
    void RpcServerSyncChatMessage(const std::string& playerName, const std::string& msg);
    void RpcServerSyncConsoleMessage(const std::string& msg, Color msgColor);

    // Support bought with adverts: advert_items.cpp

    void CmdUseAdItemRequest(const std::string& adItemType);
    void TargetAdItemCallback(const std::string& adItemType, std::int16_t itemStateCode);
    /// Host: refills the player's quotas.
    void ResetAdItemTypes();
    const std::map<std::string, std::int16_t>& AdItemTypes() const { return adItems.Types(); }

    // cheat_checks.cpp

    void CmdSpeedHackCheck(std::uint32_t id);
    /// A client's reports of walking through a wall and of hovering. The host ignores them.
    void CmdSendShadowMsg() {}
    void CmdSendShadowMsg2() {}
    /// Host: black-lists the player for a loadout that is too heavy, or that is not one weapon of each kind.
    void WeightHackCheck(const std::string& primaryName, const std::string& secondaryName, float resistance,
                         int perkFactor);

private:
    // start_up.cpp
    void OnStart() override;
    void OnStartLocalPlayer() override;
    void StartHostTimers();
    void ServerSendReadyRpc();
    void ServerReadyDetect();
    void SendLoadedMsg();
    void CheckPlayerVerification();
    void SetCurrentWaveDeley();
    Routine TakeWaveCount(int waves);
    void SendWeaponStats();
    Routine StartAsServerDelay();

    // pose_relay.cpp
    void OnFrame() override;

    // take_over.cpp
    bool HasLiveSoldier() const;
    bool ControlsZombie() const;
    bool HoldsReservation() const;
    void ReplaceError();
    void ResetControlRequestCD() { controlRequestCD = false; }
    void ResetReplaceRequestCD() { replaceRequestCD = false; }

    // combat_relay.cpp
    /// The body of a remote player's soldier, while it lives.
    Ref<PlayerState> LiveSoldier() const;
    void StartGrenadeCD();

    // placing.cpp
    bool MayPlace(int stillToCome, bool isHuman);
    Ref<GroupData> OwnSquad(const std::string& groupName) const;
    void MvpObstacleCD() { obstacleCD = false; }

    // broadcasts.cpp
    void RequestServerTime();
    void ChangeUnitAmount();
    void SyncObstaclesStates();
    void SyncEvacuationObstaclesStates();

    // scores.cpp
    void SyncPlayerStats();
    void ServerSyncMvpTag();

    void ResetPlayerChatMsgAmount() { playerChatMsgAmount = 0; }
    void UseAdItem(const std::string& adItemType);

    EndScreenRows endScreenRows;

    // The host's knowledge of this player
    std::optional<PlayerVerification> playerVerification = PlayerVerification();
    bool hasSendWeaponStats = false;
    Ref<UnitSync> unitSyncScript;
    RelayedPose pose;
    PlayerAmmoData playerAmmoData;
    bool replaceRequestCD = false;
    bool controlRequestCD = false;
    bool obstacleCD = false;
    /// Seconds.
    int grenadeCdTime = 0;
    int playerChatMsgAmount = 0;
    int speedHackMsgAmount = 0;
    double speedHackLastTime = 0;
    AdItemQuota adItems;
    /// Kept by the host's own hub.
    ReservationWatch reservationWatch;
};
