/*
 * Turns a spawned process into a running match host. Once the master is connected, the process
 * registers with its spawn id and code, and the task in the answer supplies the mode and
 * difficulty. StartHost puts these into the DataBase store, hands the task to ArenaGameRoom and
 * only then starts the network host.
 */
#include "hosting/arena_server_starter.h"

#include "director/rules/rules_menu.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "framework/core/connection_to_master.h"
#include "framework/core/nexa_args.h"
#include "framework/core/nexa_dict_keys.h"
#include "framework/core/text_rules.h"
#include "framework/services/nexa_server.h"
#include "hosting/arena_game_room.h"
#include "match/data_base.h"
#include "match/farewell.h"

using Lattice::Nexa;

namespace {

// Modes are the numbers of the rule presets, so a preset added after Sandbox is refused until this
// bound moves.
constexpr int kLastMode = static_cast<int>(Rules::Preset::Sandbox);
constexpr int kLastDifficulty = 2;

/// A missing text leaves the choice; one that names none of the choices picks the first.
void ReadChoice(const std::string* text, int last, int& choice) {
    if (text == nullptr) return;
    const int asked = Lattice::TextRules::ParseInt(*text).value_or(0);
    // With a last choice of 2, "2" gives 2, while "3", "-1" and "abc" all give 0.
    choice = asked >= 0 && asked <= last ? asked : 0;
}

}  // namespace

void ArenaServerStarter::OnWake() {
    logger.LogLevel = LogLevel;
    if (!NetworkManager) NetworkManager = Scene::FindComponent<net::Manager>();
    GetConnection().AddConnectionListener(*this, [this] { OnConnectedToMaster(); });
    if (WarnIfNoConnectionObject && !Scene::FindComponent<Lattice::ConnectionToMaster>()) {
        logger.Warn(
            "No connection object was found in the scene. Ignore the warning, if you're connecting to server "
            "manually.");
    }
}

void ArenaServerStarter::OnConnectedToMaster() {
    if (AutoStartSpawned && Lattice::NexaSpawnersServer::IsSpawnedProccess()) StartSpawned();
}

void ArenaServerStarter::StartSpawned() {
    const auto onAnswer = [this](const auto& task, const std::string& error) {
        if (!task) return logger.Error("Failed to register a spawned process: " + error);
        StartHost(task);
    };
    Nexa::Server().Spawners.RegisterSpawnedProcess(Nexa::Args().SpawnId, Nexa::Args().SpawnCode.value_or(""),
                                                   WhileAlive(*this, onAnswer));
}

void ArenaServerStarter::StartHost(std::shared_ptr<Lattice::SpawnTaskController> task) {
    if (RulesMenu::singleton) {
        DataBase& store = *DataBase::dataBaseScript;
        ReadChoice(task->Properties.Find(Lattice::NexaDictKeys::GameMode), kLastMode, store.gameMode);
        ReadChoice(task->Properties.Find(Lattice::NexaDictKeys::GameDifficulty), kLastDifficulty, store.gameDifficulty);
        // Runs after both choices are in the store, so that the menu can set up from them.
        RulesMenu::singleton->GameServerInitialize();
    }
    // Has to precede StartHost, as the room takes its settings from the task's properties when the
    // server starts. The move leaves task empty, so its properties are read above.
    ArenaGameRoom::SpawnTaskController = std::move(task);
    NetworkManager->port = Nexa::Args().AssignedPort;
    NetworkManager->farewell = Code(Farewell::ServerClosed);
    if (!NetworkManager->StartHost()) Application::Quit(1);
}
