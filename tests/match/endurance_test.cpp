/*
 * Plays long matches between a host and two clients over relays that delay and lose packets, while
 * clients leave and come back. The first test runs each of four modes briefly and checks that host
 * and client still agree on what is spawned. The second repeats two-minute visits, takes a
 * Holdings snapshot after each one, and compares the last snapshot with earlier ones to find what
 * keeps growing.
 */
#include <malloc.h>

#include "director/wave_manager.h"
#include "engine/scene/timers.h"
#include "net/identity.h"
#include "net/manager.h"
#include "player/control/player_control.h"
#include "player/weapon_allocate_menu.h"
#include "support/hosted_match.h"
#include "support/relay.h"
#include "support/scripted_player.h"

namespace {

// Coarser than the usual test frame, which keeps the long simulated spans affordable.
constexpr Seconds kFrame = 1s / 30.f;
constexpr int kVisits = 2;
constexpr Seconds kVisitLength = 45s;

std::vector<std::uint32_t> SpawnedIds() {
    std::vector<std::uint32_t> ids;
    for (const auto& [id, identity] : net::Identity::All()) ids.push_back(id);
    return ids;
}

// Runs inside a client. An open weapon menu is confirmed first, and the flag is set by hand so
// that the request does not depend on a choice in the menu.
void AskForAUnit() {
    if (WeaponAllocateMenu::singleton->IsMenuOpened()) WeaponAllocateMenu::singleton->Apply();
    PlayerControl::singleton->weaponAllocated = true;
    PlayerControl::singleton->RequestZombieControl();
}

class Endurance : public HostedMatch, public testing::WithParamInterface<Rules::Preset> {
protected:
    /// Plays round after round, with both clients asking for a unit whenever they have none.
    void Play(Seconds span) {
        // Goes by whole seconds, so a broken span is rounded up. A finished round is restarted
        // within a second, which keeps the match from idling.
        for (; span > 0s; span -= 1s) {
            for (const int client : {0, 1}) Client(client).Run(&AskForAUnit);
            Advance(1s, kFrame);
            if (!WaveManager::waveManagerScript->waveStarted) WaveManager::waveManagerScript->ResetRound();
        }
    }
};

TEST_P(Endurance, PlayersComeAndGoOverABadNetwork) {
    Host({.mode = GetParam(), .difficulty = 2, .clients = 2});
    Join(0);
    // Only client 1 goes through the relay; client 0 is connected directly and stays for the whole
    // test.
    Relay relay(hostPort, {.delay = 0.15s, .loss = 0.05f});
    for (int visit = 0; visit < kVisits; ++visit) {
        Join(1, relay.Port());
        Play(kVisitLength);
        Client(1).Run([] { PlayerControl::singleton->Exit(); });
        // Two entries are left when the host has forgotten the leaver: its own and that of client
        // 0. The next visit must not start before that.
        ASSERT_TRUE(AdvanceUntil([] { return Match().playerStats.size() == 2; }, 30s));
    }
    // Delay and loss alone must not make a player look like a cheat.
    EXPECT_TRUE(Match().blackList.empty());
    // Spawn messages may still be under way, so the two lists get five seconds to become equal.
    EXPECT_TRUE(AdvanceUntil([this] { return Client(0).Run(&SpawnedIds) == SpawnedIds(); }, 5s));
}

INSTANTIATE_TEST_SUITE_P(Modes, Endurance,
                         testing::Values(Rules::Preset::CheckPoint, Rules::Preset::Survival, Rules::Preset::Evacuation,
                                         Rules::Preset::Infection),
                         [](const auto& info) { return "Mode" + std::to_string(info.index); });

/// What the host holds between two rounds, with nobody else there.
struct Holdings {
    // The member initializers do the measuring, so merely constructing a Holdings takes the
    // snapshot. Large blocks that malloc maps separately are counted in hblkhd and have to be
    // added.
    double megabytes = static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6;
    std::size_t objects = Scene::ObjectCount();
    std::size_t timers = Timers::Count();
    // The sum covers three per-player tables, so an entry left behind in any of them shows.
    std::size_t players = Match().netCtl.size() + Match().playerStats.size() + Match().cameras.playerID.size();
};

using LongMatch = HostedMatch;

// A few minutes by default. CORDON_ENDURANCE_MINUTES=120 makes it the long run.
TEST_F(LongMatch, HostDoesNotGrowWhilePlayersComeAndGoOverABadNetwork) {
    const char* minutes = std::getenv("CORDON_ENDURANCE_MINUTES");
    // A visit takes two minutes, 90 s of play and 30 s of leaving and settling, so the default of
    // 8 minutes makes four visits.
    const int visits = (minutes != nullptr ? std::atoi(minutes) : 8) / 2;
    Host({.mode = Rules::Preset::Infection, .difficulty = 1, .clients = 2});
    ScriptedPlayer::Start();
    WaveManager& waves = *WaveManager::waveManagerScript;

    std::vector<Holdings> history;
    for (int visit = 0; visit < visits && !HasFailure(); ++visit) {
        // Set before the clients join, so that the time spent joining comes out of the 90 s and
        // visits stay equally long.
        const Seconds end(Clock::Now() + 90);
        std::vector<std::unique_ptr<Relay>> relays;
        for (int client = 0; client < 2; ++client) {
            relays.push_back(std::make_unique<Relay>(hostPort, Relay::Conditions{.delay = 0.15s, .loss = 0.05f}));
            Join(client, relays.back()->Port());
            Client(client).Run([] { ScriptedPlayer::Start(); });
        }
        Advance(end - Seconds(Clock::Now()));
        ASSERT_EQ(Match().netCtl.size(), 3u) << "Somebody was dropped";

        // One says goodbye, and the other's cable is pulled.
        relays[1]->conditions.loss = 1;
        // Both load the empty scene, but with a loss of 1 nothing from client 1 gets through, so
        // the host has to notice its silence.
        for (int client = 0; client < 2; ++client) Client(client).Run([] { LoadScene("Empty"); });
        Advance(10s);
        WaveManager::SendWaveComplete(WaveManager::kDefeat);
        // Units are cleared and given 20 s to settle, so that the snapshots compare like with
        // like.
        Match().RemoveAllUnits();
        Advance(20s);
        const Holdings& now = history.emplace_back();
        Log::Info("Minute {:.0f}: {:.1f} MB, {} objects, {} timers", Clock::Now() / 60, now.megabytes, now.objects,
                  now.timers);
        waves.ResetRound();
    }

    // Pools grow to the busiest moment so far, so the comparison starts halfway and allows them a little.
    const Holdings &halfway = history.at(history.size() / 2), &last = history.back();
    EXPECT_EQ(last.players, history.front().players);
    EXPECT_LE(last.megabytes, halfway.megabytes * 1.1);
    EXPECT_LE(last.objects, halfway.objects * 1.1);
    // The fixed 20 keeps small counts from failing on noise: 100 timers may become 140.
    EXPECT_LE(last.timers, halfway.timers * 1.2 + 20);
}

}  // namespace
