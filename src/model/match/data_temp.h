#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/hero_item.h"
#include "combat/weapon_stats.h"
#include "director/player_stats.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "match/player_cameras.h"
#include "net/connection.h"

class EnemyState;
class GunStandard;
class NetworkPlayerCtrl;
class ObjectDestory;
class PlayerState;
class Spawner;

/// The registry of one match. The host's holds the players, their statistics and the living units; a client's holds
/// what the host has sent. A player's id is the network id of its hub.
class DataTemp : public Component {
public:
    static inline Ref<DataTemp> dataTemp;
    /// Every enabled unit listens, and removes itself when it is raised.
    static inline Event<> existUnits;
    /// Client: the host's numbers of the weapons have come, in `weaponStatsTemp`.
    static inline Event<> weaponStatsReceived;
    /// `hasEnded`, and false outside a match.
    static bool MatchHasEnded() { return dataTemp && dataTemp->hasEnded; }

    // On every peer

    /// This peer has heard that the host is ready.
    bool allReady = false;
    /// The local player's view of the match has started.
    bool hasStarted = false;
    /// The whole match is over, and the units stop their work.
    bool hasEnded = false;
    /// Every unit stands still.
    bool freezing = false;
    /// As last broadcast.
    std::vector<PlayerStats> playerStatsArray;
    /// As received from the host, by weapon index; empty until then.
    std::vector<WeaponStats> weaponStatsTemp;
    /// The round's hero loadouts, and the one that the local player chose.
    std::vector<HeroItem> heroItems;
    int pickedHeroItemIndex = 0;
    int currentAISoldierAmount = 0;
    int maxSoldierAmount = 6;
    /// The shared cool-down of support calls, in seconds.
    float currentCDTime = 1;

    // On the host

    /// In the order in which they started.
    std::vector<Ref<NetworkPlayerCtrl>> netCtl;
    std::vector<PlayerStats> playerStats;
    PlayerCameras cameras;
    /// Caught cheating in this round.
    std::vector<std::uint32_t> blackList;
    /// Whose soldier died in this round.
    std::vector<std::uint32_t> deadPlayerList;
    std::uint32_t mvpNetID = 0;
    /// Pauses the director's check for stuck players.
    bool mvpPlacedObstacle = false;
    int totalJoinedPlayerAmount = 0;
    /// Humans take a tenth of the damage.
    bool AdsResistance = false;
    std::vector<WeaponStats> weaponStatsTempArray;

    /// The living units. Each adds and removes itself.
    std::vector<Ref<PlayerState>> soldierPool;
    std::vector<Ref<EnemyState>> zombiePool;
    /// The AI soldier that is reserved for a take-over, and the player for whom.
    Ref<PlayerState> replacingController;
    std::uint32_t replacingPlayer = 0;
    /// The system spawn point that was initialised last.
    Ref<Spawner> spawnerSingleton;
    /// As the unit menu sets them for the spawn points that the host places: whether they spawn with soldiers close
    /// by, and their `Spawner::SpawnType`.
    bool forceSpawn = true;
    int spawnType = 0;
    std::vector<Ref<GunStandard>> gunStandard;
    std::vector<Ref<SceneObject>> ammoCaseList;
    /// Oldest first.
    std::vector<Ref<ObjectDestory>> mineList;

    // Players

    void AddNetworkPlayerCtrl(NetworkPlayerCtrl& hub);
    /// Whether the player is still there.
    bool CheckConnection(std::uint32_t netId);
    Ref<NetworkPlayerCtrl> GetNetworkPlayerCtrl(std::uint32_t netId) const;
    net::Connection GetPlayerConnection(std::uint32_t netId) const;
    /// The registry follows hubs, not connections, so these two have nothing to do.
    void AddPlayerConnection(net::Connection) {}
    void RemovePlayerConnection(net::Connection) {}

    void CreatPlayerID(std::uint32_t netID) { cameras.Add(netID); }
    /// Ignores an id that `CreatPlayerID` has not added.
    void SetPlayerCameraPos(std::uint32_t netID, Vector3 pos) { cameras.Set(netID, pos); }
    /// For an unknown id, the first player's; the origin when there is none.
    Vector3 GetPlayerCameraPos(std::uint32_t netID) const { return cameras.Get(netID); }

    void AddToBlackList(std::uint32_t netId);
    bool BlackListCheck(std::uint32_t netId) const;
    void SetAlive(std::uint32_t netId, bool isAlive);
    void AddDeadPlayer(std::uint32_t netId);
    bool CheckPlayerDead(std::uint32_t netId) const;
    void ResetDeadPlayer() { deadPlayerList.clear(); }

    // Statistics, the MVP and heroes

    /// Keeps the record that the player has already.
    void CreatPlayerStats(std::uint32_t networkID, const std::string& playerName);
    /// The player's entry of `playerStats`, or null. Not to be kept.
    PlayerStats* StatsOf(std::uint32_t netId);
    std::string GetPlayerName(std::uint32_t netId);
    static int GetTotalScore(const PlayerStats& stats);
    /// The best score becomes the MVP; of equals, the earliest. Nothing changes while all scores are 0.
    void ResetMVP();
    /// Draws new hero loadouts, and each hero from the better half of the remaining players.
    void SetHero();
    void GiveUpHero(std::uint32_t netId);
    void SendHeroItems(const NetworkPlayerCtrl& hub) const;
    /// Starts a new round.
    void ResetPlayerStats();
    void ResetAdItemTypes();
    /// Under the Infection rule, tells everyone who infected whom. An id of 0 is a unit without a player.
    void SendZombiePlayerKillingMessage(std::uint32_t killerId, std::uint32_t deadId);

    // The world

    int LivingUnits() const { return static_cast<int>(soldierPool.size() + zombiePool.size()); }
    void RemoveAllUnits() { existUnits.Raise(); }
    void DestroyAllAmmoCase();
    /// An eleventh mine sets off the oldest.
    void AddMine(Ref<ObjectDestory> mine);
    void RemoveMine(Ref<ObjectDestory> mine);
    void SetAdsResistance(Seconds time);
    void ResetAdsResistance() { AdsResistance = false; }
    void ReciveWeaponStatsFromServer(std::vector<WeaponStats> stats);

    // Required of this class, though nothing in this program calls these.

    /// Gives back `center` and false: a placed unit finds the mesh by itself.
    static bool GetSampledPosition(Vector3 center, float /*range*/, Vector3& result) {
        result = center;
        return false;
    }

private:
    void OnWake() override;
    void OnStart() override;
    void InitialWeaponStatsTempArray();
    void RemoveDisconnectedPlayerID();
    void RemoveDisconnectedPlayerStats();
    void RemoveDisconnectedBlackListID();
    void CheckMVP();
    Routine SendHeroItemsDelay(Ref<NetworkPlayerCtrl> hub);
    void DrawHeroItems();
    void MakeHero(NetworkPlayerCtrl& hub);
};
