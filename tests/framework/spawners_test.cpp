/*
 * Follows spawn tasks from a player's request through the master's SpawnersModule to a spawner and
 * the process it starts, and back through status notices. Most tests use a ScriptedSpawner, which
 * records requests and reports starts and kills when the test says so; others run real processes.
 * Player, spawner and process each have their own connection, so a test settles one side or waits
 * for a status before it relies on the effect elsewhere. Slots, statuses and process counts are
 * what the tests compare.
 */
#include <csignal>
#include <fstream>

#include "engine/platform/settings.h"
#include "framework/services/spawners/spawners_module.h"
#include "support/program.h"
#include "support/scripted_spawner.h"

using namespace Lattice;
using enum SpawnStatus;
using testing::ElementsAre;

namespace {

class Spawners : public MasterTest {
protected:
    void SetUp() override {
        // Must precede StartMaster. Spawners and processes then get their rights from the key that
        // their calls present.
        Settings::Override("master.server_key = 'the key'");
        // A registered scene outlasts the test that added it, so later tests in the same run find
        // it already there.
        if (!Scene::Exists(ScriptedSpawner::kScene))
            Scene::Register(
                ScriptedSpawner::kScene, [] {}, Scene::Kind::Game);
        StartMaster();
    }
    // Asks as a player's client would, for any region, and waits for either a request controller
    // or an error text.
    static Outcome<std::shared_ptr<SpawnRequestController>> Request(MasterPeer& player,
                                                                    const StringDictionary& options = {}) {
        return Await<std::shared_ptr<SpawnRequestController>>(
            [&](auto done) { player.client.Spawners.RequestSpawn(options, "", done); });
    }
    // Acts as the started process, which proves with the id and the secret code that it belongs to
    // the task.
    static Outcome<std::shared_ptr<SpawnTaskController>> Claim(MasterPeer& process, int spawnId,
                                                               const std::string& code) {
        return Await<std::shared_ptr<SpawnTaskController>>(
            [&](auto done) { process.server.Spawners.RegisterSpawnedProcess(spawnId, code, done); });
    }
    // The first spawner on the master's list, as the master sees it. At least one must be
    // registered, or at() throws.
    RegisteredSpawner& Registered() const { return *Module<SpawnersModule>().GetSpawners().at(0); }

    /// The shipped program as a spawner, whose "game server" writes down its process id, key and arguments.
    std::unique_ptr<Program> StartRealSpawner() const {
        const auto script = folder / "server.sh";
        // The report is written to "new" and then renamed, so a reader of "child" sees it whole.
        // The brackets around each argument show where one ends and the next begins. Through exec,
        // sleep keeps the process id that was written down, so that id can be used to look for the
        // process later.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' $$ \"$CORDON_SERVER_KEY\" \"$(printf '[%s]' \"$@\")\" > "
                                 "new; mv new child\nexec sleep 600\n";
        permissions(script, std::filesystem::perms::owner_all);
        auto spawner = std::make_unique<Program>(
            Program::Options{.folder = folder,
                             .arguments = {"-batchmode", "-nexaStartSpawner", "-nexaMasterPort", std::to_string(port),
                                           "-nexaExe", script, "-nexaMachineIp", "10.1.1.1", "-antiCheat"},
                             .settings = "master.server_key = 'the key'\nspawner.first_port = 2500"});
        EXPECT_TRUE(spawner->WaitForOutput("Spawner successfully created"));
        return spawner;
    }
    // One start of the script, as written in its report: the process id, the key from its
    // environment and the bracketed arguments.
    struct Child {
        int id = 0;
        std::string key;
        std::string arguments;
    };
    Child NextChild() const {
        EXPECT_TRUE(WaitFor([&] { return exists(folder / "child"); }));
        Child child;
        std::ifstream file(folder / "child");
        // Reading the id leaves the line end behind; std::ws skips it, or the key would be read as
        // an empty line.
        std::getline(std::getline(file >> child.id >> std::ws, child.key), child.arguments);
        // Clears the way for the next report, so that the next call waits for another child.
        remove(folder / "child");
        return child;
    }
};

TEST_F(Spawners, ATaskGoesFromRequestToCompletionData) {
    auto& player = Connect();
    EXPECT_EQ(Request(player).error, "All the servers are busy. Try again later");
    ScriptedSpawner spawner(Connect());
    const auto request = Request(player, {{NexaDictKeys::RoomName, "Mine"}}).value;
    std::vector<SpawnStatus> seen;
    request->StatusChanged.Add([&](SpawnStatus status) { seen.push_back(status); });
    const auto sent = spawner.NextRequest();
    spawner.controller->NotifyProcessStarted({.SpawnId = sent.SpawnId});
    // The process claims its task over another connection, so the master has to have handled the
    // spawner's notice first.
    spawner.peer.Settle();

    auto& process = Connect();
    ExpectError("mismaching unique code");
    // A wrong code is refused without spoiling the task: the right code works right after. Once
    // claimed, the task can't be claimed again, not even with the right code.
    EXPECT_EQ(Claim(process, sent.SpawnId, "").error, "Unauthorized");
    const auto task = Claim(process, sent.SpawnId, sent.SpawnCode).value;
    EXPECT_EQ(task->Properties.GetOr(NexaDictKeys::RoomName), "Mine");
    EXPECT_EQ(Claim(Connect(), sent.SpawnId, sent.SpawnCode).error, "Invalid spawn task");
    task->FinalizeTask({{NexaDictKeys::RoomId, "4"}});
    ASSERT_TRUE(WaitFor([&] { return request->Status == Finalized; }));
    // The process supplied the data itself, but reading it back is reserved for the player who
    // asked for the server.
    EXPECT_EQ(process.Ask(NexaOpCodes::GetSpawnFinalizationData, sent.SpawnId),
              "Unauthorized: You're not the requester");
    EXPECT_EQ(Await<std::optional<StringDictionary>>([&](auto done) {
                  request->GetFinalizationData(done);
              }).value->GetOr(NexaDictKeys::RoomId),
              "4");
    // Finalized does not end a request. The player may ask for another server after the process
    // has been killed, as the last line shows.
    EXPECT_EQ(Request(player).error, "You already have an active request");

    spawner.controller->NotifyProcessKilled(sent.SpawnId);
    ASSERT_TRUE(WaitFor([&] { return request->Status == Killed; }));
    EXPECT_THAT(seen, ElementsAre(WaitingForProcess, ProcessRegistered, Finalized, Killed));
    EXPECT_TRUE(Request(player).value);
}

TEST_F(Spawners, AClientChoosesNeitherTheProgramNorItsArguments) {
    ScriptedSpawner spawner(Connect());
    auto& player = Connect();
    // "TestArena" alone is accepted further down, so the first entry shows that the whole text
    // must match a scene, with no arguments trailing behind it.
    for (const char* scene : {"TestArena -nexaStartSpawner", "-nexaStartMaster", "Server", ""}) {
        EXPECT_EQ(Request(player, {{NexaDictKeys::SceneName, scene}}).error, "Invalid scene name") << scene;
    }
    // One request smuggles a line break into the region, the other carries an option of 30000
    // characters. Both are refused before a task comes of them.
    for (const ClientsSpawnRequestPacket& abusive :
         {ClientsSpawnRequestPacket{.Region = "x\n[Info] forged"},
          ClientsSpawnRequestPacket{.Options = {{NexaDictKeys::MapName, std::string(30000, 'x')}}}}) {
        EXPECT_EQ(player.Ask(NexaOpCodes::ClientsSpawnRequest, abusive), "Invalid: Invalid request");
    }
    Request(player, {{NexaDictKeys::ExecutablePath, "/bin/sh"}, {NexaDictKeys::SceneName, "TestArena"}});
    // The comparison covers the whole dictionary: the scene gets through, and the path to a
    // program has been dropped on the way.
    EXPECT_EQ(spawner.NextRequest().Properties, (StringDictionary{{NexaDictKeys::SceneName, "TestArena"}}));
}

TEST_F(Spawners, AbortedRequestsDoNotPileUpNorCostASlot) {
    ScriptedSpawner spawner(Connect());
    auto& player = Connect();
    Request(player, {});
    const auto slowToDie = spawner.NextRequest().SpawnId;
    spawner.controller->NotifyProcessStarted({.SpawnId = slowToDie});
    spawner.peer.Settle();
    // The spawner is told to kill the process but has not yet reported its end, so the process
    // keeps counting as running through the whole loop.
    player.Ask(NexaOpCodes::AbortSpawnRequest, slowToDie);
    ASSERT_TRUE(WaitFor([&] { return !spawner.killed.empty(); }));
    spawner.peer.Settle();

    const auto ignore = [](auto, const auto&) {};
    // Sends 3000 messages without waiting for answers, each spawn request followed at once by an
    // abort.
    for (int round = 0; round < 1500; ++round) {
        player.socket->SendMessage(NexaOpCodes::ClientsSpawnRequest, ClientsSpawnRequestPacket{}, ignore);
        player.socket->SendMessage(NexaOpCodes::AbortSpawnRequest, 0, ignore);
    }
    player.Settle();
    Advance(0.2s);
    // After the flood, no request with the next id may be left on the master.
    EXPECT_EQ(player.Ask(NexaOpCodes::GetSpawnFinalizationData, slowToDie + 1), "Failed: Invalid request");

    spawner.controller->NotifyProcessKilled(slowToDie);
    spawner.peer.Settle();
    // One start and one kill were reported, so the count must be back at exactly 0. The aborted
    // requests had no process and must not have moved it.
    EXPECT_EQ(Module<SpawnersModule>().GetSpawners().at(0)->ProcessesRunning(), 0);
}

TEST_F(Spawners, OnlyTheSpawnersOwnNoticesCountAndEachOnce) {
    ScriptedSpawner spawner(Connect());
    const auto running = Module<SpawnersModule>().Spawn({});
    const auto neverStarted = Module<SpawnersModule>().Spawn({});
    // The second notice for the same task must not count again: the total below is 1, not 2.
    for (int repeat = 0; repeat < 2; ++repeat) spawner.controller->NotifyProcessStarted({.SpawnId = running->SpawnId});
    // No start was reported for this task, so its end must not lower the count either.
    spawner.controller->NotifyProcessKilled(neverStarted->SpawnId);
    spawner.peer.Settle();

    ScriptedSpawner rival(Connect());
    // The rival is a genuine spawner with full rights, but neither the process nor the count of 50
    // is its own to report. Both notices are ignored.
    rival.controller->NotifyProcessKilled(running->SpawnId);
    rival.peer.server.Spawners.UpdateProcessesCount(spawner.controller->SpawnerId, 50);
    rival.peer.Settle();
    EXPECT_EQ(running->Status(), WaitingForProcess);
    EXPECT_EQ(Registered().ProcessesRunning(), 1);
}

TEST_F(Spawners, TasksGoToTheRoomiestSpawnerEightAtATime) {
    ScriptedSpawner unlimited(Connect());
    ScriptedSpawner small(Connect(), {.MaxProcesses = 1});
    auto& module = Module<SpawnersModule>();
    // A region without a spawner gives no task at all instead of a task that waits.
    EXPECT_FALSE(module.Spawn({}, "Nowhere"));
    // The small spawner is preferred while its one slot is free. This task then holds the slot, so
    // the ten that follow go to the other spawner.
    EXPECT_EQ(module.Spawn({})->Spawner->SpawnerId, small.controller->SpawnerId);
    std::vector<Ref<SpawnTask>> tasks;
    for (int count = 0; count < 10; ++count) tasks.push_back(module.Spawn({}));
    // Leaves time for a ninth request to go out if the limit did not hold. Eight of the ten are
    // sent and two stay queued.
    Advance(3s);
    unlimited.peer.Settle();
    EXPECT_EQ(unlimited.requests.size(), 8u);

    // The ninth task is still in the queue, so it becomes Aborted at once, with no process to wait
    // for.
    tasks[8]->Abort();
    EXPECT_EQ(tasks[8]->Status(), Aborted);
    // A reported start ends the starting phase of one task and so frees one of the eight places.
    // The last task takes it, as the one before it was aborted.
    unlimited.controller->NotifyProcessStarted({.SpawnId = tasks[0]->SpawnId});
    ASSERT_TRUE(WaitFor([&] { return unlimited.requests.size() == 9; }));
    EXPECT_EQ(unlimited.requests.back().SpawnId, tasks[9]->SpawnId) << "a task aborted in the queue is not started";

    // Losing the spawner ends its tasks in whatever state they are, whether started, sent or
    // queued.
    Disconnect(unlimited.peer);
    for (const auto& task : tasks) EXPECT_TRUE(task->IsAborted());
}

TEST_F(Spawners, ASentTaskHoldsItsSlotUntilItsProcessHasStarted) {
    ScriptedSpawner small(Connect(), {.MaxProcesses = 2});
    auto& module = Module<SpawnersModule>();
    const auto first = module.Spawn({});
    ASSERT_TRUE(first && module.Spawn({}));
    ASSERT_TRUE(WaitFor([&] { return small.requests.size() == 2; }));
    EXPECT_FALSE(module.Spawn({})) << "both slots are held by tasks whose processes are starting";
    // The slot passes from the task to its process: 1 running and 1 starting still make 2, so the
    // next Spawn is refused as well.
    small.controller->NotifyProcessStarted({.SpawnId = first->SpawnId});
    ASSERT_TRUE(WaitFor([&] { return Registered().ProcessesRunning() == 1; }));
    EXPECT_FALSE(module.Spawn({}));
    // With 0 running and 1 starting, one of the two slots is free again.
    small.controller->NotifyProcessKilled(first->SpawnId);
    ASSERT_TRUE(WaitFor([&] { return Registered().ProcessesRunning() == 0; }));
    EXPECT_TRUE(module.Spawn({}));
}

TEST_F(Spawners, ASpawnerStartsNoProcessPastItsLimitWhateverItIsSent) {
    const auto script = folder / "server.sh";
    std::ofstream(script) << "#!/bin/sh\nexec sleep 600\n";
    permissions(script, std::filesystem::perms::owner_all);
    ScriptedSpawner spawner(Connect(), {.MaxProcesses = 1});
    // An empty handler removes the scripted one, so the controller's default handler runs and
    // starts ExecutablePath as a real process.
    spawner.controller->SetSpawnRequestHandler({});
    spawner.controller->Settings.ExecutablePath = script;
    // Sends the request over the spawner's connection directly, past the module and its count of
    // slots. That leaves the spawner's own check as the one that can refuse. The ids belong to no
    // task.
    const auto send = [&](int spawnId) {
        return Await<std::string>([&](auto done) {
                   Registered().Peer->SendMessage(
                       NexaOpCodes::SpawnRequest, SpawnRequestPacket{.SpawnId = spawnId},
                       [done](ResponseStatus, const IncommingMessage& reply) { done(Summary(reply), ""); });
               })
            .value;
    };
    EXPECT_EQ(send(100), "Success");
    EXPECT_EQ(send(101), "Failed: The spawner runs as many processes as it may");
    // The script sleeps for 600 seconds and would otherwise outlive the test.
    spawner.controller->KillProcessesSpawnedWithDefaultHandler();
}

TEST_F(Spawners, AProgramThatCannotStartEndsItsTask) {
    ExpectError("We've tried to start a process at: '/no/such/program'");
    ExpectError("Spawn request was not handled. Status: Failed");
    AllowError("No such file");
    ScriptedSpawner spawner(Connect());
    spawner.controller->SetSpawnRequestHandler({});
    spawner.controller->Settings.ExecutablePath = "/no/such/program";
    const auto request = Request(Connect()).value;
    // The failed start is reported back through the master, so the player's request ends instead
    // of waiting, and the slot is not counted as in use.
    EXPECT_TRUE(WaitFor([&] { return request->Status == Aborted; }));
    EXPECT_EQ(Registered().ProcessesRunning(), 0);
}

TEST_F(Spawners, TheShippedSpawnerStartsKillsAndLeavesNoChild) {
    const auto spawner = StartRealSpawner();
    const auto task = Module<SpawnersModule>().Spawn({{NexaDictKeys::SceneName, "Two words"}}, "", "-nexaLobbyId 7");
    const auto first = NextChild();
    EXPECT_EQ(first.key, "the key");
    // The scene name stays one argument despite its space, while the extra text is split into two
    // and put last. The port is the configured first_port, and the id is 0 because this is the
    // first task.
    EXPECT_EQ(first.arguments,
              fmt::format(
                  "[-batchmode][-nographics][-nexaLoadScene][Two words][-nexaMasterIp][127.0.0.1][-nexaMasterPort][{}]"
                  "[-nexaSpawnId][0][-nexaAssignedPort][2500][-nexaMachineIp][10.1.1.1][-antiCheat][-nexaSpawnCode][{}]"
                  "[-nexaLobbyId][7]",
                  port, task->UniqueCode));
    ASSERT_TRUE(WaitFor([&] { return task->Status() == WaitingForProcess; }));
    task->Abort();
    ASSERT_TRUE(WaitFor([&] { return task->Status() == Killed; }));
    // Signal 0 sends nothing and just tests whether the process id exists. A dead child that
    // nobody has waited for would still exist, so this also shows that the spawner collected it.
    EXPECT_NE(kill(first.id, 0), 0);

    Module<SpawnersModule>().Spawn({});
    const auto second = NextChild();
    EXPECT_THAT(second.arguments, testing::HasSubstr("[2500]")) << "its port is free again";
    // The second child is still running, and the spawner has to take it along when it is asked to
    // stop.
    spawner->Child().Terminate();
    EXPECT_EQ(spawner->WaitForExit(), 0);
    EXPECT_NE(kill(second.id, 0), 0);
}

}  // namespace
