/*
 * Assembles the server side of the program from the settings and the command line.
 * BuildServerScene records the version, then adds a master, a spawner or both; the spawner comes
 * with a connection to its master, even when that master runs in the same process.
 * AddMasterServer, AddSpawner and AddConnectionToMaster each create their own scene object and
 * return the component, so that a caller can adjust it afterwards, as AddGameMaster does. Master
 * and connection read the same master.port setting, so within one configuration the two ports
 * agree.
 */
#include "content/scenes/server_scene.h"

#include "content/maps/map_plan.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "framework/core/server/master_server_behaviour.h"
#include "framework/services/auth/smtp_mailer.h"
#include "framework/services/chat/chat_module.h"
#include "framework/services/game/master_server_settings.h"
#include "framework/services/game/nexa_check_version.h"
#include "framework/services/game/nexa_room_name.h"
#include "framework/services/matchmaker/matchmaker_module.h"
#include "framework/services/nexa_server.h"
#include "framework/services/profiles/profiles_module.h"
#include "framework/services/spawners/spawner_behaviour.h"
#include "framework/services/spawners/spawners_module.h"
#include "framework/services/stores/doc_store_factory.h"
#include "match/data_base.h"

namespace content {

using namespace Lattice;

namespace {

// The bounds are 1 and 65535, the largest 16-bit value, so port 0 lies outside them.
int PortSetting(std::string_view key) { return Settings::Get(key).Int(1, std::numeric_limits<std::uint16_t>::max()); }

std::vector<std::string> WordsSetting(std::string_view key) {
    // The words keep the order of the setting, and a setting without items gives an empty list.
    std::vector<std::string> words;
    for (const auto& word : Settings::Get(key).Items()) words.push_back(word.Text());
    return words;
}

void AddAccounts(SceneObject& object) {
    auto& auth = object.Add<AuthModule>();
    auth.EnableGuestLogin = Settings::Get("master.guest_login").Flag();
    auth.GuestPrefix = Settings::Get("master.guest_prefix").Text();
    auth.Config.ForbiddenUsernames = WordsSetting("master.forbidden_usernames");
    auth.Config.ForbiddenWordsInUsernames = WordsSetting("master.forbidden_username_words");

    auto& mailer = object.Add<SmtpMailer>();
    mailer.SmtpHost = Settings::Get("mail.host").Text();
    mailer.SmtpPort = PortSetting("mail.port");
    mailer.SmtpUsername = Settings::Get("mail.username").Text();
    mailer.SmtpPassword = Settings::Get("mail.password").Text();
    mailer.EmailFrom = Settings::Get("mail.from").Text();
    mailer.SenderDisplayName = Settings::Get("mail.display_name").Text();
    mailer.CaFile = Settings::Get("mail.ca_file").Text();
}

void AddGameMaster() {
    // Extends the plain master, which the samples share, with what belongs to the game's own rooms
    // and maps.
    auto& master = AddMasterServer().Object();
    master.AddChild("RoomNames").Add<NexaRoomName>();
    // AddMasterServer put the module on a child object, which may not be active while the scene is
    // still being built, hence the search that includes inactive ones. The filter compares whole
    // names, so a scene is offered only if it equals an entry of kMapNames.
    master.GetInChildren<SpawnersModule>(Inactive::Include)->IsSceneOffered = [](const std::string& scene) {
        return std::ranges::find(kMapNames, scene) != kMapNames.end();
    };
}

}  // namespace

MasterServerBehaviour& AddMasterServer() {
    constexpr int kMostLines = 1'000'000;
    // The cap is set before the master is created, so it already holds when the components below
    // are made. Both limits start at 1, so 0 is not within the range.
    Log::SetCap({.linesPerSource = Settings::Get("master.log_lines_per_address").Int(1, kMostLines),
                 .linesPerMinute = Settings::Get("master.log_lines_per_minute").Int(1, kMostLines)});
    auto& object = Scene::Create("MasterServer");
    auto& master = object.Add<MasterServerBehaviour>();
    master.Port = PortSetting("master.port");
    object.Add<DocStoreFactory>();
    AddAccounts(object.AddChild("Accounts"));
    object.AddChild("Profiles").Add<ProfilesModule>();
    object.AddChild("Chat").Add<ChatModule>().ForbiddenWordsInChNames = WordsSetting("master.forbidden_channel_words");
    object.AddChild("Rooms").Add<RoomsModule>();
    object.AddChild("Spawners").Add<SpawnersModule>();
    object.AddChild("Matchmaker").Add<MatchmakerModule>();
    // Every game server's watchdog asks this one.
    object.AddChild("Version").Add<NexaCheckVersion>();
    return master;
}

SpawnerBehaviour& AddSpawner() {
    // The first port belongs to the shared server object and not to the component, and it is in
    // place before the spawner is created.
    Nexa::Server().Spawners.PortsStartFrom = PortSetting("spawner.first_port");
    auto& spawner = Scene::Create("Spawner").Add<SpawnerBehaviour>();
    spawner.DefaultMachineIp = Settings::Get("spawner.machine_ip").Text();
    spawner.MaxSpawnedProcesses = Settings::Get("spawner.max_processes").Int(0, std::numeric_limits<int>::max());
    spawner.DefaultSpawnInBatchmode = true;
    return spawner;
}

ConnectionToMaster& AddConnectionToMaster() {
    auto& connection = Scene::Create("ConnectionToMaster").Add<ConnectionToMaster>();
    connection.ServerPort = PortSetting("master.port");
    connection.ConnectOnStart = true;
    return connection;
}

void BuildServerScene() {
    const auto& args = Nexa::Args();
    Scene::Create("MasterServerSettings").Add<MasterServerSettings>().version = Application::Version();
    if (args.StartMaster) AddGameMaster();
    // A process that is only a master ends here, without a connection. With both roles the check
    // below stays off, since the master then lives in this same process.
    if (!args.IsProvided(NexaArgs::Names::StartSpawner)) return;
    AddSpawner();
    // A spawner registers only once. One that has lost its master quits, so that its supervisor starts it anew.
    AddConnectionToMaster().CheckConnection = !args.StartMaster;
}

}  // namespace content
