// An AI soldier's scan for zombies, and what it does about them.

#include "combat/guns.h"
#include "director/ai_system.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "match/layers.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/sight.h"

namespace {

constexpr float kSightRange = 35;
/// It backs away from a zombie or a dark sphere that is nearer.
constexpr float kTooClose = 10;
/// A wall this near behind leaves no room to back into; a side is open when its wall is farther than the second.
constexpr float kNoRoomBehind = 3, kOpenSide = 6;
// With both sides closed, only a zombie nearer than this makes it break out.
constexpr float kCorneredDistance = 3;
constexpr float kFireCone = 15;
/// The pitches at which "lookDirection" is -1 and 1.
constexpr float kLowestAim = 60, kHighestAim = -30;

constexpr Seconds kAimRelaxes = 2s, kBackingGoesOn = 1.5s, kHoldingGoesOn = 3s;
constexpr Seconds kBackingDecisionLasts = 1s, kBreakOutLasts = 10s;
/// With no zombie in sight it reloads after this many seconds, or one more.
constexpr int kLeastReloadPause = 4;

// Steps off the wall before probing down, and gives nothing if there is no ground below.
std::optional<Vector3> FootOf(const RayHit& wall) {
    const auto ground = Probe(OffTheWall(wall), kDown);
    return ground ? std::optional(ground->point) : std::nullopt;
}

bool Sees(Vector3 eye, const EnemyState& zombie, LineBlockers& blocked) {
    return !Physics::IsLineBlocked(eye, zombie.raycast->Position(), Layer::kWorld, blocked);
}

// Gives `from` itself when there is no AI system or no way point.
Vector3 FarthestWayPoint(Vector3 from) {
    Vector3 farthest = from;
    if (!AISystem::aiSystemSript) return farthest;
    for (const auto& wayPoint : AISystem::aiSystemSript->aiWayPoint->wayPointTrans) {
        if (Distance(from, wayPoint->Position()) > Distance(from, farthest)) farthest = wayPoint->Position();
    }
    return farthest;
}

}  // namespace

// One pass of the repeating scan that `NavEnable` starts. It picks the nearest zombie that no wall
// hides, and hands over to `Engage` or `LoseSight`; the frames between two scans only ease towards
// the goals these set.
void PlayerState::EnemyDetect() {
    if (MatchHasEnded()) {
        gunScript->ForceStopFire();
        nav->SetEnabled(false);
        return ClearPose();
    }
    if (!WaveRuns() || UnitsAreFrozen() || isCatched) return gunScript->AIFireStop();
    if (!aiControlled) {
        // The scan ends itself once a player has taken over; `NavEnable` starts a new one.
        Cancel<&PlayerState::EnemyDetect>();
        return;
    }
    const Vector3 eye = shootRayOrigin->Position();
    const auto nearby = Physics::ComponentsInSphere<EnemyState>(eye, kSightRange, MaskOf(Layer::kZombie));
    const auto target = NearestSeen(
        nearby, [&](const EnemyState& zombie) { return zombie.raycast->Position(); }, eye, Layer::kWorld);
    if (target) {
        Engage(*target, nearby);
    } else {
        LoseSight();
    }
}

// The sighting is dropped at once, but the raised weapon, the backing and the holding last a
// little longer. Their timers are awaited, not restarted: this runs on every scan without a
// target, and a 2 second timer restarted each half second would never fire.
void PlayerState::LoseSight() {
    gunScript->AIFireStop();
    nav->angularSpeed = kTurnSpeed;
    nav->stoppingDistance = kStoppingDistance;
    mind.enemyDetected = mind.turnToEnemy = mind.breakOut = closelyContact = false;
    mind.lookDir = 0;
    Cancel<&PlayerState::StopBreakOut>();
    if (mind.lerpLookDir) Await<&PlayerState::LookDirLerpStop>(kAimRelaxes);
    Await<&PlayerState::ResetBackingDelay>(kBackingGoesOn);
    if (mind.isChecking) Await<&PlayerState::ResetIsChecking>(kHoldingGoesOn);
    if (!mind.gunReloads && gunScript->ammo < gunScript->ammoDefault)
        Await<&PlayerState::AIReload>(std::chrono::seconds(kLeastReloadPause + Random::Range(0, 2)));
}

void PlayerState::Engage(const EnemyState& target, const std::vector<Ref<EnemyState>>& nearby) {
    const Vector3 eye = shootRayOrigin->Position();
    mind.enemyDetected = true;
    Cancel<&PlayerState::AIReload>();
    if (groupAIEnabled) {
        mind.isChecking = true;
        Cancel<&PlayerState::ResetIsChecking>();
    }
    // Behind a shield it stands firm until it is hurt.
    if (CheckMeleeWeapon(kPrimary)) mind.enableBack = mind.backHp != hp;

    // A dark sphere counts like a close zombie: with the zombie at 12 and a sphere at 8, the
    // soldier still considers backing away.
    const bool darkSphereNear = !Physics::OverlapSphere(eye, kTooClose, MaskOf(Layer::kDarkSphere)).empty();
    if (!groupAIEnabled || (Distance(eye, target.raycast->Position()) >= kTooClose && !darkSphereNear)) {
        nav->stoppingDistance = kStoppingDistance;
        mind.breakOut = false;
        Cancel<&PlayerState::StopBreakOut>();
    } else if (mind.enableBack && !NavMesh::Raycast(Position(), target.Position())) {
        // Closes the decision for a second, so that the scans in between do not pick a new
        // direction each time. The health noted here is what a shield bearer is compared with
        // later.
        mind.enableBack = false;
        mind.backHp = hp;
        After<&PlayerState::ResetBackInfo>(kBackingDecisionLasts);
        // A soldier that is breaking out keeps its way point.
        if (!mind.breakOut) BackAway(target, nearby, darkSphereNear);
    }
    if (!groupAIEnabled) {
        closelyContact = Distance(target.Position(), Position()) < kTooClose;
        if (closelyContact) closelyContactDir = target.Position() - Position();
    }
    AimAt(target);
}

// Picks the point to back to: the foot of the wall that a ray away from the zombies hits. With too
// little room there, or a dark sphere near, it tries the walls to the right and left instead. If a
// needed ray hits nothing, it does not back away.
void PlayerState::BackAway(const EnemyState& target, const std::vector<Ref<EnemyState>>& nearby, bool darkSphereNear) {
    const Vector3 eye = shootRayOrigin->Position();
    Vector3 away = kZero;
    LineBlockers blocked;
    for (const auto& zombie : nearby) {
        // The sum is normalized after each zombie, so the last one weighs as much as all those
        // before it together.
        if (Sees(eye, *zombie, blocked)) away = Normalized(away + Normalized(eye - zombie->raycast->Position()));
    }
    auto wall = Probe(eye, away);
    mind.isBacking = wall.has_value();
    if (!wall) return;
    // It shall go all the way to the point; `Engage` and `LoseSight` set the usual distance again.
    nav->stoppingDistance = 0;

    if (wall->distance <= kNoRoomBehind || darkSphereNear) {
        const auto right = Probe(eye, AngleAxis(90, kUp) * away), left = Probe(eye, AngleAxis(-90, kUp) * away);
        mind.isBacking = right && left;
        if (!mind.isBacking) return;
        wall = right->distance > left->distance ? right : left;
        // With walls 5 to the right and 4 to the left, the right one wins but is not open. A
        // zombie at 2 then sets off the break-out; one at 4 leaves the earlier target in place.
        if (wall->distance <= kOpenSide) {
            if (Distance(target.Position(), Position()) >= kCorneredDistance) return;
            // While this is set, no new backing is chosen and `ResetBackingDelay` leaves the
            // movement alone.
            mind.breakOut = true;
            mind.targetPosition = FarthestWayPoint(eye);
            return Restart<&PlayerState::StopBreakOut>(kBreakOutLasts);
        }
    }
    mind.targetPosition = FootOf(*wall).value_or(mind.targetPosition);
}

void PlayerState::AimAt(const EnemyState& target) {
    Cancel<&PlayerState::LookDirLerpStop>();
    mind.lerpLookDir = mind.turnToEnemy = true;
    // `HostFrame` turns the body now, and the agent would turn it towards its path instead.
    // `LoseSight` gives the turning back.
    nav->angularSpeed = 0;
    const Vector3 angles = ToEuler(LookRotation(target.Position() - Position()));
    // Euler angles may run from 0 to 360, so this brings 350 to -10. A positive pitch looks down.
    const float pitch = DeltaAngle(0, angles.x);
    // A pitch of 30 gives -0.5 and one of -15 gives 0.5. Beyond the limits the last value stays.
    if (pitch >= kHighestAim && pitch <= kLowestAim)
        mind.lookDir = pitch > 0 ? -pitch / kLowestAim : pitch / kHighestAim;
    mind.finalRotation = Euler(0, angles.y, 0);

    // Measured from where the body faces now, not from its goal, so it holds its fire until it has
    // turned far enough.
    if (Angle(Rotation(), mind.finalRotation) > kFireCone) {
        gunScript->AIFireStop();
    } else if (!CheckMeleeing() && !CheckMeleeWeapon(kPrimary)) {
        gunScript->AIFire(shootRayOrigin->Position(), target.raycast->Position());
    }
}

void PlayerState::AIReload() {
    if (!MatchHasEnded()) gunScript->AIReload();
}

// Opens the next decision to back away; a shield bearer also stops backing here.
void PlayerState::ResetBackInfo() {
    mind.enableBack = true;
    if (CheckMeleeWeapon(kPrimary)) mind.isBacking = false;
}

void PlayerState::ResetBackingDelay() {
    if (!mind.breakOut) mind.isBacking = false;
}
