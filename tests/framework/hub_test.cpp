/*
 * Checks the framework's basic services one by one: argument parsing, logging, events, timers, the
 * update runner and small helpers. Most of them are reached through static calls and so are shared
 * state, not objects that a test builds for itself. Where timing matters, a test queues work,
 * asserts that nothing has happened yet, and then moves time on with StepFrame or Advance.
 */
#include "engine/platform/application.h"
#include "framework/core/nexa.h"
#include "framework/core/timing/l_timer.h"
#include "framework/core/timing/lx_update_runner.h"
#include "support/engine_test.h"

using namespace Lattice;

namespace {

using Hub = EngineTest;

TEST_F(Hub, AnArgumentsValueIsWhateverFollowsItsFirstMention) {
    // The address takes the next word even though that is itself an argument's name, and the same
    // word still counts as the name before 6001. The later 7 is ignored, the capitals do not
    // match, and the last name has no value after it, which leaves -1.
    const NexaArgs args(
        {"-nexaMasterIp", "-nexaMasterPort", "6001", "-nexaMasterPort", "7", "-NEXASTARTMASTER", "-nexaSpawnId"});
    EXPECT_EQ(args.MasterIp, "-nexaMasterPort");
    EXPECT_EQ(args.MasterPort, 6001);
    EXPECT_FALSE(args.StartMaster);
    EXPECT_EQ(args.SpawnId, -1);
}

TEST_F(Hub, LoggersFilterByLevelUnlessForced) {
    auto& logger = Nexa::Create::Logger("Probe", LogLevel::Warn);
    logger.Info("quiet");
    logger.Warn("hello");
    LogManager::ForceLogLevel = LogLevel::Debug;
    logger.Debug("forced");
    LogManager::ForceLogLevel = LogLevel::Off;
    EXPECT_FALSE(Logged("quiet"));
    EXPECT_TRUE(Logged("[Warn | Probe] hello"));
    EXPECT_TRUE(Logged("[Debug | Probe] forced"));
}

TEST_F(Hub, SceneHandlersEndWithTheSceneAndPromisesFinishOnce) {
    auto& events = Nexa::Events();
    int finishes = 0;
    ExpectError("broken handler");
    events.Subscribe("work", [](const std::any&, const std::any&) { throw std::runtime_error("broken handler"); });
    // Runs although the handler before it throws; otherwise the count below would stay at 0.
    events.Subscribe("work", [&](const std::any& promise, const std::any&) {
        std::any_cast<std::shared_ptr<EventsChannel::Promise>>(promise)->Subscribe([&](const auto&) { ++finishes; });
    });
    events.SubscribeManual("lasting", [](const std::any&, const std::any&) {});
    const auto promise = events.FireWithPromise("work");
    promise->Finish();
    // Finishing again must not call the subscribers a second time.
    promise->Finish();
    EXPECT_EQ(finishes, 1);

    // Unloading the scene drops what Subscribe added, so firing "work" finds no handler.
    // SubscribeManual's handler stays.
    Scene::unloaded.Raise();
    EXPECT_FALSE(events.Fire("work"));
    EXPECT_TRUE(events.Fire("lasting"));
}

TEST_F(Hub, TheTimerNeverCallsBackWithinTheCall) {
    std::string order;
    LTimer::AfterSeconds(0s, [&] { order += "after "; });
    LTimer::WaitUntil([] { return false; }, [&](bool held) { order += held ? "held" : "late"; }, 1s);
    LTimer::ExecuteOnMainThread([&] {
        order += "first ";
        // Queued while the queue is being run, so it waits for the next frame instead of joining
        // this one.
        LTimer::ExecuteOnMainThread([&] { order += "second "; });
    });
    EXPECT_EQ(order, "");
    StepFrame();
    // Even a delay of zero waits for a frame, and main-thread work comes before the timers.
    EXPECT_EQ(order, "first after ");
    Advance(1.1s);
    EXPECT_EQ(order, "first after second late");
}

TEST_F(Hub, MessagesLoggedBeforeTheStartAreReplayedUpToTheLastHundred) {
    // Static, so that the handler below can reach it without a capture.
    static std::vector<std::string> heard;
    LogManager::IsInitialized = false;
    const auto& early = LogManager::GetLogger("Early");
    for (int line = 0; line < 150; ++line) early.Info(fmt::format("line {}", line));
    const auto hear = [](const LxLogger&, LogLevel, std::string_view message) { heard.emplace_back(message); };
    LogManager::Initialize({hear}, LogLevel::All);
    early.Info("after");
    EXPECT_EQ(heard.size(), 101u);
    EXPECT_EQ(heard.front(), "line 50");
    EXPECT_EQ(heard[99], "line 149");

    heard.clear();
    LogManager::Initialize({}, LogLevel::All);
    EXPECT_TRUE(heard.empty()) << "nothing is pooled once started";
}

// Counts its updates and can take itself off the runner from inside Update, while the runner is
// still in its pass.
struct Counted : IUpdatable, Trackable {
    void Update() override {
        ++calls;
        if (leave) LxUpdateRunner::Instance().Remove({this, *this});
    }
    int calls = 0;
    bool leave = false;
};

TEST_F(Hub, TheRunnerTakesAdditionsOnceAndRemovalsAfterThePass) {
    Counted twice, leaver;
    auto& runner = LxUpdateRunner::Instance();
    runner.Add({&twice, twice});
    // The second addition has no effect: two frames give two calls, not four.
    runner.Add({&twice, twice});
    runner.Add({&leaver, leaver});
    leaver.leave = true;
    StepFrame();
    StepFrame();
    EXPECT_EQ(twice.calls, 2);
    EXPECT_EQ(leaver.calls, 1) << "called in the frame in which it left, and not after";
}

TEST_F(Hub, RandomTextsAreHexadecimalAndRepliesBecomeSuccessOrTheirText) {
    EXPECT_THAT(Nexa::Helper::CreateRandomString(8), testing::MatchesRegex("[0-9a-f]{8}"));
    EXPECT_EQ(Nexa::Helper::CreateRandomString(0), "");
    EXPECT_THROW(Nexa::Helper::CreateRandomString(-1), std::out_of_range);

    std::vector<std::string> outcomes;
    const auto adapter = ToResponseCallback(
        [&](bool succeeded, const std::string& error) { outcomes.push_back(fmt::format("{} {}", succeeded, error)); },
        "unknown");
    const auto reply = [&](ResponseStatus status, Payload payload) {
        IncommingMessage message(1, std::move(payload), nullptr);
        adapter(status, message);
    };
    reply(ResponseStatus::Error, "refused");
    // A failure without a text takes the default given to the adapter, while a success drops its
    // payload and reports an empty error.
    reply(ResponseStatus::Failed, {});
    reply(ResponseStatus::Success, "ignored");
    EXPECT_THAT(outcomes, testing::ElementsAre("false refused", "false unknown", "true "));
}

}  // namespace
