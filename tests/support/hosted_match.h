#pragma once

#include <memory>
#include <string>
#include <vector>

#include "director/rules/rules.h"
#include "director/squads/ai_group.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "support/engine_test.h"
#include "support/peer.h"

// The managers of whichever process asks: these also work inside `Peer::Run`.
inline DataBase& Store() { return *DataBase::dataBaseScript; }
inline DataTemp& Match() { return *DataTemp::dataTemp; }
inline NetworkPlayerCtrl& OwnHub() { return *NetworkPlayerCtrl::networkCtrl; }

/// A windowless host in a real match scene, on the hand-driven clock, and any number of clients in processes of
/// their own that are stepped with it:
///
///     Host({.clients = 2, .quiet = true});
///     Join(0);
///     PlayerState& soldier = GiveSoldier(0);
///     Client(0).Run([] { OwnHub().ToHost<&NetworkPlayerCtrl::CmdClientPlayerReload>(); });
///     Advance(0.2s);
class HostedMatch : public EngineTest {
protected:
    struct Options {
        std::string map = "Isolated";
        Rules::Preset mode = Rules::Preset::Survival;
        int difficulty = 0;
        bool solo = false;
        /// How many may join.
        int clients = 0;
        /// Nothing spawns by itself, nothing ends the round and zombies do not grow: the test places what it needs.
        bool quiet = false;
    };
    struct ZombieOptions {
        Vector3 at;
        int hp = 100;
        int damage = 10;
        /// 0 leaves it standing.
        int speed = 0;
        /// An `EnemyState::EnemyType`.
        int kind = 0;
        int reward = 50;
        int strength = 0;
        /// Returned as soon as it appears, still under its spawn protection.
        bool fresh = false;
    };
    struct SoldierOptions {
        Vector3 at;
        int weaponIndex = 0;
        /// A `PlayerState::CharacterType`.
        int kind = 0;
        float resistance = 0;
        std::uint8_t behaviour = AIGroup::kHold;
    };

    HostedMatch();
    void TearDown() override;

    /// Loads the map and plays until the first wave runs. Throws when it does not.
    void Host(const Options& options);
    /// Only makes the client processes; `Host` does so by itself.
    void PrepareClients(int count);
    Peer& Client(int index) { return *clients.at(index); }
    /// Joins a client, named "Client 0" and so on, and plays until the host has its statistics record.
    /// A `port` leads it through a `Relay`. Returns its hub on the host.
    NetworkPlayerCtrl& Join(int index, int port = 0);
    NetworkPlayerCtrl& HubOf(int index);

    /// A way point of the map: 0 is the soldiers' start, 1 the zombies'.
    static Vector3 WayPoint(int index);
    /// Each plays until the new unit can be hurt (a fresh zombie only until it appears). The soldier is an AI that
    /// holds its place.
    static EnemyState& SpawnZombie(const ZombieOptions& options);
    static PlayerState& SpawnSoldier(const SoldierOptions& options);
    /// Has a client take over a new AI soldier at the soldiers' start, as a player does, with what its loadout menu
    /// holds. Plays until the client steers the soldier and it can be hurt. Returns the host's copy.
    PlayerState& GiveSoldier(int index);
    /// The same for the host's own player.
    static PlayerState& GiveHostSoldier();

    const int hostPort;

private:
    std::string map;
    std::vector<std::unique_ptr<Peer>> clients;
};
