#include "combat/weapon_allocate_menu.h"
#include "director/wave_manager.h"
#include "net/identity.h"
#include "net/manager.h"
#include "player/control/player_control.h"
#include "support/hosted_match.h"
#include "support/relay.h"

namespace {

constexpr Seconds kFrame = 1s / 30.f;
constexpr int kVisits = 2;
constexpr Seconds kVisitLength = 45s;

std::vector<std::uint32_t> SpawnedIds() {
    std::vector<std::uint32_t> ids;
    for (const auto& [id, identity] : net::Identity::All()) ids.push_back(id);
    return ids;
}

void AskForAUnit() {
    if (WeaponAllocateMenu::singleton->IsMenuOpened()) WeaponAllocateMenu::singleton->Apply();
    PlayerControl::singleton->weaponAllocated = true;
    PlayerControl::singleton->RequestZombieControl();
}

class Endurance : public HostedMatch, public testing::WithParamInterface<Rules::Preset> {
protected:
    /// Plays round after round, with both clients asking for a unit whenever they have none.
    void Play(Seconds span) {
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
    Relay relay(hostPort, {.delay = 0.15s, .loss = 0.05f});
    for (int visit = 0; visit < kVisits; ++visit) {
        Join(1, relay.Port());
        Play(kVisitLength);
        Client(1).Run([] { PlayerControl::singleton->Exit(); });
        ASSERT_TRUE(AdvanceUntil([] { return Match().playerStats.size() == 2; }, 30s));
    }
    EXPECT_TRUE(Match().blackList.empty());
    EXPECT_TRUE(AdvanceUntil([this] { return Client(0).Run(&SpawnedIds) == SpawnedIds(); }, 5s));
}

INSTANTIATE_TEST_SUITE_P(Modes, Endurance,
                         testing::Values(Rules::Preset::CheckPoint, Rules::Preset::Survival, Rules::Preset::Evacuation,
                                         Rules::Preset::Infection),
                         [](const auto& info) { return "Mode" + std::to_string(info.index); });

}  // namespace
