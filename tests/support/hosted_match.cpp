/*
 * Runs a real match for a test, with the host in this process and each client in its own. `Host`
 * fills the store, loads the map and plays to the first wave; `Join` then connects a client, and
 * the spawn and give methods add units through the host's hub. Everything that takes game time
 * goes through `PlayUntil`, which steps the match until a condition holds. Code passed to
 * `Peer::Run` sees the client's managers, so `Store()` and `Match()` mean different objects there.
 */
#include "support/hosted_match.h"

#include "combat/weapons_manager.h"
#include "content/scenes/catalog.h"
#include "content/scenes/store.h"
#include "director/ai_main.h"
#include "director/ai_system.h"
#include "director/rules/rules_menu.h"
#include "director/squads/ai_group.h"
#include "director/wave_manager.h"
#include "engine/platform/settings.h"
#include "net/manager.h"
#include "player/control/player_control.h"
#include "player/weapon_allocate_menu.h"
#include "support/ports.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

namespace {

constexpr int kPlenty = 100000;

// Throws instead of reporting, so a match that gets stuck ends the test from within any nested
// helper, with `what` in the message.
void PlayUntil(const char* what, const std::function<bool()>& condition) {
    if (!AdvanceUntil(condition, 60s)) throw std::runtime_error(std::string("The match never came to this: ") + what);
}

void MakeStore() {
    Scene::Build([] { content::BuildStore(); });
}

// Changes the live rules, so it has to run after they have been applied and before the test relies
// on an empty field.
void SilenceDirector() {
    RulesMenu& rules = *RulesMenu::singleton;
    rules.spawnLoc = Rules::kPlacedSpawnPointsOnly;
    rules.victoryTrigger.clear();
    rules.defeatTrigger.clear();
    rules.timeover = 0;
    rules.heroAmount = 0;
    rules.difficulty = 0;
    rules.maxUnitsAmount = kPlenty;
    AIMain& director = *AISystem::aiSystemSript->aiMain;
    director.zbTotalAmount = director.huTotalAmount = kPlenty;
}

/// The unit that `create` brings into the list, once it can be hurt unless it may stay `fresh`.
template <class Unit>
Unit& AwaitUnit(const std::vector<Ref<Unit>>& list, const std::function<void()>& create, bool fresh = false) {
    // A copy, to tell the new unit from those already there. Comparing sizes would miss it if
    // another unit died meanwhile.
    const auto before = list;
    create();
    Ref<Unit> unit;
    PlayUntil("a unit appears", [&] {
        // This iterator hides the parameter `fresh` inside the lambda only; the check after the
        // loop reads the parameter again.
        const auto fresh = std::ranges::find_if(
            list, [&](const auto& entry) { return std::ranges::find(before, entry) == before.end(); });
        if (fresh != list.end()) unit = *fresh;
        return static_cast<bool>(unit);
    });
    if (!fresh) PlayUntil("a unit can be hurt", [&] { return !unit->IsInvincible(); });
    return *unit;
}

/// As a player does who has waited for the loadout menu and confirmed it.
void ConfirmLoadout() {
    if (WeaponAllocateMenu::singleton->IsMenuOpened()) WeaponAllocateMenu::singleton->Apply();
    // Set even when no menu was open, so the player counts as equipped either way.
    PlayerControl::singleton->weaponAllocated = true;
}

// Called at every step of a wait, so a menu that opens late is confirmed as well.
bool SteersSoldier() {
    ConfirmLoadout();
    return PlayerControl::soldierControlled;
}

PlayerState& AwaitSoldierOf(std::uint32_t player) {
    // The player's soldier is the one that carries the player's net id and is no longer under AI
    // control; an AI soldier with the same id does not match.
    const auto found = std::ranges::find_if(Match().soldierPool, [player](const auto& soldier) {
        return !soldier->aiControlled && soldier->unitNetID == player;
    });
    if (found == Match().soldierPool.end()) throw std::runtime_error("The player's soldier has died at once");
    PlayerState& soldier = **found;
    PlayUntil("a player's soldier can be hurt", [&] { return !soldier.IsInvincible(); });
    return soldier;
}

/// The menu opens by itself a few seconds into a wave, and would take the player's input.
constexpr auto kLoadoutMenuTime = 5.5s;

}  // namespace

HostedMatch::HostedMatch() : hostPort(FreePort()) {
    // Ports picked for this test and a loopback broadcast address keep its traffic on this
    // machine.
    Settings::Override(fmt::format("[network]\nport = {}\ndiscovery_port = {}\nbroadcast_address = '127.0.0.1'",
                                   hostPort, FreePort()));
    content::RegisterScenes();
}

void HostedMatch::TearDown() {
    // The client processes go first, while the host's objects still exist.
    clients.clear();
    EngineTest::TearDown();
}

void HostedMatch::PrepareClients(int count) {
    // Makes only what is lacking: with one client present, a count of 3 adds "Client 1" and
    // "Client 2". Calling it before `Host` is therefore harmless.
    while (std::ssize(clients) < count) {
        const std::string name = fmt::format("Client {}", clients.size());
        clients.push_back(std::make_unique<Peer>(name));
        // Runs in the client's process, so the name is stored there. It is passed as an argument
        // because the client has a store of its own.
        clients.back()->Run(
            [](const std::string& playerName) {
                MakeStore();
                DataBase::playerName = playerName;
                Store().Save();
            },
            name);
    }
}

void HostedMatch::Host(const Options& options) {
    PrepareClients(options.clients);
    map = options.map;
    MakeStore();
    // The store is filled before the map loads, so that the match starts with these choices.
    Store().gameMode = static_cast<int>(options.mode);
    Store().gameDifficulty = options.difficulty;
    Store().allowChangeRules = options.mode == Rules::Preset::Sandbox;
    Store().soloMode = options.solo;
    Store().networkInfo.isServer = true;
    Store().networkInfo.onlineScene = map;
    LoadScene(map);
    PlayUntil("the rules are applied", [] { return RulesMenu::singleton->HasInitialized(); });
    // Sits between the two waits: the rules have been applied by now, and the first wave has not
    // yet been waited for.
    if (options.quiet) SilenceDirector();
    PlayUntil("the first wave runs", [] { return WaveManager::waveManagerScript->waveStarted; });
}

NetworkPlayerCtrl& HostedMatch::Join(int index, int port) {
    Client(index).Run(
        [target = port != 0 ? port : hostPort](const std::string& scene) {
            Settings::Override(fmt::format("network.port = {}", target));
            Store().networkInfo = {.isServer = false, .onlineScene = scene, .ip = "127.0.0.1"};
            LoadScene(scene);
        },
        map);
    // Readiness is asked on the client and the record on the host, since the two sides need not
    // get there at the same step.
    PlayUntil("a client is ready", [&] { return Client(index).Run([] { return Match().allReady; }); });
    NetworkPlayerCtrl& hub = HubOf(index);
    PlayUntil("a client is recorded", [&] { return Match().StatsOf(hub.NetId()) != nullptr; });
    return hub;
}

NetworkPlayerCtrl& HostedMatch::HubOf(int index) {
    // The client knows its own hub's net id, and the host finds its copy of that hub by it.
    return *Match().GetNetworkPlayerCtrl(Client(index).Run([] { return OwnHub().NetId(); }));
}

Vector3 HostedMatch::WayPoint(int index) {
    // An index beyond the map's way points throws.
    return AISystem::aiSystemSript->aiWayPoint->wayPointTrans.at(index)->Position();
}

EnemyState& HostedMatch::SpawnZombie(const ZombieOptions& options) {
    return AwaitUnit(
        Match().zombiePool,
        [&] {
            OwnHub().AICreatZbGroup({.targetPos = options.at,
                                     .zombieHP = options.hp,
                                     .zombieDamage = options.damage,
                                     .zombieSpeed = options.speed,
                                     .specificity = static_cast<std::uint8_t>(options.kind),
                                     .reward = options.reward,
                                     .strength = options.strength});
        },
        options.fresh);
}

PlayerState& HostedMatch::SpawnSoldier(const SoldierOptions& options) {
    // One count per weapon, all zero but the chosen one: with five weapons and index 2 it is {0,
    // 0, 1, 0, 0}, which asks for a single soldier.
    std::vector<int> weapons(WeaponsManager::weaponsManagerScript->weapons.size());
    weapons.at(options.weaponIndex) = 1;
    return AwaitUnit(Match().soldierPool, [&] {
        OwnHub().AICreatGroup({.targetPos = options.at,
                               .buildings = weapons,
                               .resistance = options.resistance,
                               .specificity = static_cast<std::uint8_t>(options.kind),
                               .secondaryTemp = "M870",
                               .behaviour = options.behaviour});
    });
}

PlayerState& HostedMatch::GiveSoldier(int index) {
    // Lets the loadout menu open before the soldier exists, so that it cannot interrupt the player
    // later.
    Advance(kLoadoutMenuTime);
    SpawnSoldier({.at = WayPoint(0)});
    PlayUntil("a client steers a soldier", [&] { return Client(index).Run(&SteersSoldier); });
    // The result of `SpawnSoldier` is not returned; the soldier is looked up by its owner, which
    // also confirms on the host that the client has taken over.
    return AwaitSoldierOf(HubOf(index).NetId());
}

PlayerState& HostedMatch::GiveHostSoldier() {
    RulesMenu::singleton->freeSpawnUnit = false;
    Advance(kLoadoutMenuTime);
    SpawnSoldier({.at = WayPoint(0)});
    // The same steps as for a client, but `SteersSoldier` runs in this process and the owner is
    // the host's own hub.
    PlayUntil("the host steers a soldier", SteersSoldier);
    return AwaitSoldierOf(OwnHub().NetId());
}
