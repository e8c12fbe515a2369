/*
 * Keeps a fight at a fixed size in a hosted match and times the host's frames. Open hosts the
 * match, hooks the stopwatch into the frame loop and brings the clients in. Stage sets how many
 * soldiers and zombies are wanted and plays until each client steers a soldier. Play and
 * PlayInRealTime call Reinforce before each frame and collect the stopwatch's last reading. Open
 * has to come first and Stage next, since the wanted numbers start at zero.
 */
#include "bench/staged_fight.h"

#include "bench/bench.h"
#include "combat/weapons_manager.h"
#include "director/rules/rules_menu.h"
#include "director/squads/ai_group.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/platform/application.h"
#include "engine/scene/frame_loop.h"
#include "support/scripted_player.h"
#include "units/player_state.h"

namespace {

constexpr int kBattlefield = 2;
constexpr float kSoldierSpread = 8;
constexpr float kZombieDistance = 35;
// In the match's own time, after the 20 seconds for which Stage plays in any case.
constexpr int kPatienceSeconds = 120;
// Positions in the weapons manager's list.
constexpr int kRifles[] = {0, 1, 2, 5, 7, 10};
// Repeats serve as weights: half the entries are kind 0, and each other kind has one in ten.
constexpr int kZombieKinds[] = {0, 0, 0, 0, 0, 1, 2, 3, 4, 5};

template <class Choices>
int AnyOf(const Choices& choices) {
    return choices[Random::Range(0, static_cast<int>(std::size(choices)))];
}

/// A place about that far from `center` from which it can be reached.
Vector3 PlaceAround(Vector3 center, float distance) {
    // Tries random directions until one works, so `center` needs reachable ground around it. At a
    // distance of 35 a path of 70 or more is refused, which rules out places behind a long detour.
    for (;;) {
        const auto path =
            NavMesh::FindPath(center, center + Euler(0, Random::Range(0.0f, 360.0f), 0) * kForward * distance);
        if (path && path->Length() < 2 * distance) return path->corners.back();
    }
}

/// From the first phase of a frame to its last, at which the clients' processes take their turn.
struct Stopwatch {
    // In milliseconds of this thread's processor time, so sleeping and waiting add nothing.
    double begun = 0;
    double ended = 0;
    double lastFrame = 0;
} stopwatch;

}  // namespace

void Fight::Open(int clients, std::string_view map) {
    FrameLoop::EveryFrame(Phase::Input, [] { stopwatch.begun = bench::CpuTime().count(); });
    FrameLoop::EveryFrame(Phase::Draw, [] {
        stopwatch.ended = bench::CpuTime().count();
        stopwatch.lastFrame = stopwatch.ended - stopwatch.begun;
    });
    Host({.map = std::string(map), .clients = clients, .quiet = true});
    RulesMenu::singleton->ammo = Rules::kFreeReloads;
    for (int client = 0; client < clients; ++client) {
        Join(client);
        // The post is chosen on the host and handed over as an argument, because the lambda runs
        // in the client's process.
        Client(client).Run([](Vector3 post) { ScriptedPlayer::Start().goal = post; },
                           PlaceAround(WayPoint(kBattlefield), kSoldierSpread));
    }
    players = clients;
    Store().gameServer = true;
    Store().sound = false;
}

void Fight::Reinforce() const {
    // Done before each frame, so that wounds do not add up from one frame to the next.
    for (const auto& soldier : Match().soldierPool) soldier->hp = soldier->hpDefault;
    // At most one group is created in a call, and zombies only once there are enough soldiers. A
    // large fight therefore fills up over many frames, for which Stage leaves time.
    if (std::ssize(Match().soldierPool) < soldiers) {
        // As long as the list of weapons, with zeros except for a one at the chosen rifle.
        std::vector<int> weapons(WeaponsManager::weaponsManagerScript->weapons.size());
        weapons.at(AnyOf(kRifles)) = 1;
        OwnHub().AICreatGroup({.targetPos = PlaceAround(WayPoint(kBattlefield), Random::Range(1.0f, kSoldierSpread)),
                               .buildings = weapons,
                               .specificity = static_cast<std::uint8_t>(Random::Range(0, 7)),
                               .secondaryTemp = "M870",
                               .behaviour = AIGroup::kHold});
    } else if (std::ssize(Match().zombiePool) < zombies) {
        OwnHub().AICreatZbGroup({.targetPos = PlaceAround(WayPoint(kBattlefield), kZombieDistance),
                                 .zombieHP = 3000,
                                 .zombieDamage = 2,
                                 .zombieSpeed = Random::Range(0, 2) == 0 ? 4 : 9,
                                 .specificity = static_cast<std::uint8_t>(AnyOf(kZombieKinds)),
                                 .strength = 10,
                                 .aggression = AIGroup::kAttack});
    }
}

void Fight::Stage(int units) {
    // Whole numbers, rounded down, with the remainder going to the zombies: 35 units make 10 and
    // 25, 50 make 14 and 36, 200 make 57 and 143.
    soldiers = units * 2 / 7;
    zombies = units - soldiers;
    Play(20s);
    const auto steered = [] {
        return std::ranges::count(Match().soldierPool, false,
                                  [](const auto& soldier) { return soldier->aiControlled; });
    };
    // With no clients this ends at once, as no soldier is steered and none needs to be.
    for (int second = 0; second < kPatienceSeconds && steered() < players; ++second) Play(1s);
    ASSERT_EQ(steered(), players);
}

Fight::Paced Fight::PlayInRealTime(Seconds span) {
    Store().ApplyFrameRate();
    Paced paced;
    // The sleep and the frame: not the reinforcements, nor the clients' turn.
    double serverMs = 0;
    const auto begun = std::chrono::steady_clock::now();
    FrameLoop::Pacer pacer;
    // At 30 frames a second, 90 seconds make 2700 frames.
    while (std::ssize(paced.frames) < RoundToInt(span * Application::targetFrameRate / 1s)) {
        Reinforce();
        const double beforeSleep = bench::CpuTime().count();
        pacer.Step();
        // `ended` is set within Step, in the Draw phase. The single frames count from the Input
        // phase instead, and so leave the sleep out.
        serverMs += stopwatch.ended - beforeSleep;
        paced.frames.push_back(stopwatch.lastFrame);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
    paced.cpuMsEachSecond = serverMs / took.count();
    return paced;
}

std::vector<double> Fight::Play(Seconds span) {
    std::vector<double> frames;
    // 60 seconds make 1800 frames. The quotient is rounded because a float may fall just short of
    // it.
    while (std::ssize(frames) < RoundToInt(span / kServerFrame)) {
        Reinforce();
        StepFrame(kServerFrame);
        frames.push_back(stopwatch.lastFrame);
    }
    return frames;
}
