// Whole rounds on the maps, played by a scripted player with a squad of AI soldiers. The player is kept alive and in
// ammunition, because the maps are on trial here, not the balance. Each map plays one mode; scripts/map-rounds has
// each play all.

#include <cstdlib>

#include "combat/guns.h"
#include "content/maps/map_layout.h"
#include "content/maps/map_plan.h"
#include "director/wave_manager.h"
#include "player/control/player_control.h"
#include "support/hosted_match.h"
#include "support/scripted_player.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

namespace {

using Mode = Rules::Preset;

constexpr std::pair<Mode, std::string_view> kModes[] = {{Mode::CheckPoint, "CheckPoint"},
                                                        {Mode::Survival, "Survival"},
                                                        {Mode::Evacuation, "Evacuation"},
                                                        {Mode::Infection, "Infection"},
                                                        {Mode::Sandbox, "Sandbox"}};

struct Round {
    std::string_view map;
    Mode mode;
    std::string_view modeName;
};

std::vector<Round> Rounds() {
    const bool all = std::getenv("CORDON_ALL_ROUNDS");
    std::vector<Round> rounds;
    for (std::size_t map = 0; map < content::kMapNames.size(); ++map) {
        for (std::size_t mode = 0; mode < std::size(kModes); ++mode) {
            // A round of Sandbox shows little of a map, so the first map plays it as well as its own mode.
            const bool isItsTurn = kModes[mode].first == Mode::Sandbox ? map == 0 : map % 4 == mode;
            if (all || isItsTurn) rounds.push_back({content::kMapNames[map], kModes[mode].first, kModes[mode].second});
        }
    }
    return rounds;
}

void PrintTo(const Round& round, std::ostream* out) { *out << round.map << '_' << round.modeName; }

/// Tells a unit that has stopped getting anywhere.
class Progress {
public:
    /// True once for each `limit` that passes without a step and without an excuse.
    bool HasStalled(Vector3 place, bool isExcused, Seconds limit) {
        constexpr float kStep = 2;
        const bool stalled = Seconds(Clock::Now() - since) > limit;
        if (stalled || isExcused || Distance(place, restingPlace) > kStep) restingPlace = place, since = Clock::Now();
        return stalled;
    }

private:
    Vector3 restingPlace{0};
    float since = Clock::Now();
};

/// Follows every zombie of a round.
class ZombieWatch {
public:
    int spawned = 0;
    int arrived = 0;
    std::vector<Vector3> stuck;

    void Look() {
        constexpr float kFightingRange = 25;
        // A wandering zombie rests at a way point until its squad's next patrol, which may pick the same one again.
        constexpr Seconds kLongestRest = 50s;
        std::erase_if(tracks, [](const Track& track) { return !track.zombie || track.zombie->isDead; });
        for (const auto& zombie : Match().zombiePool) {
            auto track = std::ranges::find(tracks, zombie, &Track::zombie);
            if (track == tracks.end()) track = tracks.insert(track, {zombie}), ++spawned;
            const Vector3 place = zombie->Position();
            const bool isAtSoldier = std::ranges::any_of(Match().soldierPool, [&](const auto& soldier) {
                return Distance(soldier->Position(), place) < kFightingRange;
            });
            if (isAtSoldier && !std::exchange(track->hasArrived, true)) ++arrived;
            if (track->progress.HasStalled(place, isAtSoldier, kLongestRest)) stuck.push_back(place);
        }
    }

private:
    struct Track {
        Ref<EnemyState> zombie;
        Progress progress;
        bool hasArrived = false;
    };
    std::vector<Track> tracks;
};

class OnMap : public HostedMatch {
protected:
    explicit OnMap(std::string_view name) : plan(content::LoadMapPlan(name)) {}

    void TearDown() override {
        for (const char* verdict : {"executed by system", "Position Detected", "Behind the spawner"}) {
            EXPECT_FALSE(Logged(verdict)) << verdict;
        }
        HostedMatch::TearDown();
    }

    std::string Where(Vector3 place) const { return plan.layout->terrain.Describe(place); }

    const content::MapPlan plan;
};

class RoundOnMap : public OnMap, public testing::WithParamInterface<Round> {
protected:
    RoundOnMap() : OnMap(GetParam().map) {}

    static bool HasObjective() { return GetParam().mode == Mode::CheckPoint || GetParam().mode == Mode::Evacuation; }

    /// Keeps the player alive and armed, frees him from a hold that would last for ever, and, where the mode has no
    /// objective, on a tour of the way points.
    void Coach(ScriptedPlayer& player) {
        constexpr int kFullHealth = 100, kPlentyOfRounds = 500;
        constexpr float kAtWayPoint = 4, kHemmedInWithin = 2.5f;
        constexpr Seconds kLongestHalt = 20s, kLongestHold = 5s;
        constexpr float kHoldReach = 3;
        const auto soldier = PlayerControl::singleton->Soldier();
        if (!soldier || soldier->isDead) return void(progress = {});
        soldier->hp = kFullHealth;
        // Kept whole, a held soldier would be held for good. His squad would shoot the zombie that holds him.
        if (!soldier->isCatched) heldSince = Clock::Now();
        if (Seconds(Clock::Now() - heldSince) > kLongestHold) {
            for (const auto& zombie : Match().zombiePool) {
                if (zombie->GetCatchState() && Distance(zombie->Position(), lastPlace) < kHoldReach)
                    zombie->ZbUnderAttack(lastPlace, 0, 0, kForcedKill, EnemyState::DamageType::Default);
            }
        }
        if (soldier->gunScript) soldier->gunScript->maxAmmo = kPlentyOfRounds;
        lastPlace = soldier->Position();

        if (HasObjective()) return;
        if (player.goal && Distance(lastPlace, *player.goal) < kAtWayPoint) ++wayPointsReached;
        player.goal = plan.wayPoints[wayPointsReached % plan.wayPoints.size()];
        const bool isHemmedIn = std::ranges::any_of(Match().zombiePool, [&](const auto& zombie) {
            return Distance(zombie->Position(), lastPlace) < kHemmedInWithin;
        });
        EXPECT_FALSE(progress.HasStalled(lastPlace, soldier->isCatched || isHemmedIn, kLongestHalt))
            << "the player is stuck at " << Where(lastPlace);
    }

    Vector3 lastPlace;
    float heldSince = 0;
    std::size_t wayPointsReached = 0;
    Progress progress;
};

TEST_P(RoundOnMap, IsPlayedToItsEnd) {
    constexpr Seconds kLongestRound = 740s, kSandboxVisit = 10s;
    // On the easiest difficulty nobody is punished for falling behind.
    Host({.map = plan.name, .mode = GetParam().mode, .difficulty = 1});
    ScriptedPlayer& player = ScriptedPlayer::Start();
    if (GetParam().mode == Mode::Sandbox) {
        SpawnSoldier({.at = plan.wayPoints[0]});
        SpawnZombie({.at = plan.wayPoints[1], .speed = 4});
        return Advance(kSandboxVisit);
    }

    ZombieWatch zombies;
    const auto hasEnded = [&] {
        Coach(player);
        zombies.Look();
        return !WaveManager::waveManagerScript->waveStarted;
    };
    EXPECT_TRUE(AdvanceUntil(hasEnded, kLongestRound));
    EXPECT_TRUE(!HasObjective() || WaveManager::waveManagerScript->IsVictoryLastWave())
        << "the player was last at " << Where(lastPlace);
    fmt::print("{}: {:.0f} s, {} zombies, {} arrived\n", testing::PrintToString(GetParam()), Clock::Now(),
               zombies.spawned, zombies.arrived);
    EXPECT_GE(zombies.spawned, 15) << "the spawn points starve";
    EXPECT_GE(zombies.arrived * 3, zombies.spawned);
    for (const Vector3& place : zombies.stuck) ADD_FAILURE() << "a zombie is stuck at " << Where(place);
}

INSTANTIATE_TEST_SUITE_P(Maps, RoundOnMap, testing::ValuesIn(Rounds()), testing::PrintToStringParamName());

class LiftOnMap : public OnMap, public testing::WithParamInterface<const char*> {
protected:
    LiftOnMap() : OnMap(GetParam()) {}
};

TEST_P(LiftOnMap, CarriesAPlayerUpToItsLanding) {
    Host({.map = plan.name, .quiet = true});
    PlayerState& soldier = GiveHostSoldier();
    const content::MapLift& lift = plan.lifts.at(0);
    soldier.Object().SetPosition(lift.pose.position + kUp * 0.3f);
    Advance(20s);
    const Vector3 top = lift.pose.position + kUp * lift.height;
    EXPECT_LT(Distance(soldier.Position(), top), 0.5f) << Where(soldier.Position());

    const Vector3 landing = top + lift.pose.Rotation() * kForward * 4.5f;
    ScriptedPlayer::Start().goal = landing;
    Advance(5s);
    EXPECT_LT(Distance(soldier.Position(), landing), 2.5f) << Where(soldier.Position());
}

INSTANTIATE_TEST_SUITE_P(Maps, LiftOnMap, testing::Values("Cache", "DeadBlock", "Office"),
                         [](const auto& info) { return info.param; });

}  // namespace
