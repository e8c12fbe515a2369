/*
 * Follows the round cycle from one wave to the next, as players see it and as an unattended game
 * server runs it. The first test sets the countdown by hand and compares clock, banners and
 * victory level on host and client. The second ends five rounds in a row and checks when the
 * server restarts, announces the end and quits.
 */
#include "director/director_test.h"
#include "engine/platform/application.h"
#include "engine/ui/label.h"
#include "match/farewell.h"
#include "net/manager.h"
#include "player/wave_banners.h"

namespace {

using RoundsTest = DirectorTest;

std::string ClockText() { return Scene::Find<Label>("/Player/Canvas/SoldierUI/Clock/Text")->text; }

WaveBanners& Banners() { return *Scene::Find("/Rounds")->Get<WaveBanners>(); }

// A hidden banner gives a fixed word, so that text left over from an earlier wave can't pass for a
// shown one.
std::string BannerText(const Ref<SceneObject>& banner) {
    return banner->ActiveSelf() ? banner->FindDescendant("Text")->Get<Label>()->text : "(hidden)";
}

TEST_F(RoundsTest, RoundRunsThroughTimeOutToTheNextOnHostAndClient) {
    Host({.clients = 1, .quiet = true});
    EXPECT_EQ(BannerText(Banners().waveStartUI), "(hidden)");
    Join(0);
    EXPECT_EQ(ClockText(), "∞");
    LiveRules().timeover = WaveManager::kVictory;
    // Starting at 66, the host shows 01:05 within a second, and the client must follow down to
    // 01:01.
    CountDown::time = 66;
    ASSERT_TRUE(AdvanceUntil([] { return ClockText() == "01:05"; }, 1s));
    ASSERT_TRUE(AdvanceUntil([&] { return Client(0).Run(&ClockText) == "01:01"; }, 7s));

    CountDown::time = 2;
    ASSERT_TRUE(AdvanceUntil([&] { return !Client(0).Run([] { return Waves().waveStarted; }); }, 4s));
    EXPECT_TRUE(Waves().IsVictoryLastWave());
    EXPECT_EQ(Client(0).Run([] { return BannerText(Banners().waveCompleteUI); }), "Wave cleared");

    StartNextWave();
    Advance(0.2s);
    EXPECT_EQ(Client(0).Run([] { return BannerText(Banners().waveStartUI); }), "Wave 2");
    EXPECT_EQ(Client(0).Run([] { return Waves().wavesVictory; }), 2);
    EXPECT_GE(CountDown::time, LiveRules().time - 1);
}

TEST_F(RoundsTest, GameServerRestartsByItselfAndQuitsAfterItsFifthRound) {
    Host({.quiet = true});
    Store().gameServer = true;
    for (int round = 1; round < 5; ++round) {
        EndWave(WaveManager::kDefeat);
        // The server must stay idle for the first 20 seconds and start within the next one.
        EXPECT_FALSE(AdvanceUntil([] { return Waves().waveStarted; }, 20s));
        ASSERT_TRUE(AdvanceUntil([] { return Waves().waveStarted; }, 1s));
    }
    EXPECT_FALSE(OwnHub().gameOverMsg);
    EndWave(WaveManager::kVictory);
    // The announcement comes before the quitting: at 19 seconds it is out, at 20.5 the application
    // is closing.
    Advance(19s);
    EXPECT_TRUE(OwnHub().gameOverMsg);
    EXPECT_FALSE(Application::IsQuitting());
    Advance(1.5s);
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(net::Manager::singleton->farewell, Code(Farewell::LastRound));
}

}  // namespace
