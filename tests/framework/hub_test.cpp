#include "engine/platform/application.h"
#include "framework/core/nexa.h"
#include "framework/core/timing/l_timer.h"
#include "support/engine_test.h"

using namespace Lattice;

namespace {

using Hub = EngineTest;

TEST_F(Hub, AnArgumentsValueIsWhateverFollowsItsFirstMention) {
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
    events.Subscribe("work", [&](const std::any& promise, const std::any&) {
        std::any_cast<std::shared_ptr<EventsChannel::Promise>>(promise)->Subscribe([&](const auto&) { ++finishes; });
    });
    events.SubscribeManual("lasting", [](const std::any&, const std::any&) {});
    const auto promise = events.FireWithPromise("work");
    promise->Finish();
    promise->Finish();
    EXPECT_EQ(finishes, 1);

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
        LTimer::ExecuteOnMainThread([&] { order += "second "; });
    });
    EXPECT_EQ(order, "");
    StepFrame();
    EXPECT_EQ(order, "first after ");
    Advance(1.1s);
    EXPECT_EQ(order, "first after second late");
}

}  // namespace
