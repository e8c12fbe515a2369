/*
 * Chooses where a chasing zombie walks: straight to its target, or for a few seconds to a point
 * off to one side. Two timers run down by one frame per call, so the caller must ask once a frame.
 * One ends the present flank, the other holds back the next.
 */
#include "units/zombie/flanking.h"

#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/clock.h"
#include "units/sight.h"

namespace {

constexpr float kFlankBeyond = 10, kFlankLength = 50, kFlankPointReached = 2;
constexpr Vector3 kFlankEyeLevel{0, 2, 0};
constexpr float kFlankRetry = 2;

/// Whole seconds and degrees, both ends included.
struct FlankHabit {
    int leastPause, mostPause;
    int leastTurn, mostTurn;
    int leastTime, mostTime;
};
constexpr FlankHabit kClosingIn{6, 11, -90, 89, 3, 5};
constexpr FlankHabit kKeepingAway{3, 3, 90, 269, 2, 2};

// The integer `Range` leaves out its upper end, hence the 1: pauses from 6 to 11 can really be 11.
float Between(int least, int most) { return static_cast<float>(Random::Range(least, most + 1)); }

Vector3 GroundBelow(Vector3 point) {
    const auto ground = Probe(point, kDown);
    return ground ? ground->point : point;
}

/// As far from `from` along `direction` as it can walk in a straight line.
Vector3 FlankPoint(Vector3 from, Vector3 direction) {
    Vector3 point = from + direction * kFlankLength;
    if (const auto wall = Physics::Linecast(from, point, Layer::kWorld)) point = OffTheWall(*wall);
    point = GroundBelow(point);
    // If the walkable surface ends before the point, the place where it ends is used instead.
    return NavMesh::Raycast(GroundBelow(from), point).value_or(point);
}

}  // namespace

Vector3 Flanking::Toward(Vector3 target, Vector3 position, bool goesStraight, bool slowed, bool keepsAway) {
    coolDown -= Clock::Delta();
    timeLeft -= Clock::Delta();
    if (goesStraight || Distance(target, position) < kFlankBeyond) {
        point.reset();
        return target;
    }
    // A flank lasts until its time is up or the zombie is within 2 of the point.
    if (point && timeLeft > 0 && Distance(*point, position) >= kFlankPointReached) return *point;
    point.reset();
    // Only fire that has slowed it down makes it leave the straight way.
    if (coolDown > 0 || !slowed) return target;
    const Vector3 eye = position + kFlankEyeLevel;
    if (Physics::IsLineBlocked(eye, target + kFlankEyeLevel, Layer::kWorld)) {
        // The short wait saves testing the line again in each frame while the target is hidden.
        coolDown = kFlankRetry;
        return target;
    }
    const FlankHabit& habit = keepsAway ? kKeepingAway : kClosingIn;
    // The pause counts from the start of the flank: a pause of 8 with a flank of 4 leaves 4
    // seconds of straight walking.
    coolDown = Between(habit.leastPause, habit.mostPause);
    point =
        FlankPoint(eye, AngleAxis(Between(habit.leastTurn, habit.mostTurn), kUp) * Normalized(Flat(target - position)));
    timeLeft = Between(habit.leastTime, habit.mostTime);
    return *point;
}
