/*
 * Plays the game by feeding it input, with keys and mouse on a desktop and with fingers elsewhere.
 * Late in a frame, once earlier input has been taken, it answers an open menu or else plays the
 * soldier or the zombie. NextStep gives the next corner of a route that is planned anew at
 * intervals, and Look, Steer, HoldFire and Use turn decisions into input. Keys and fingers stay
 * down between frames, so LetGo must run whenever play stops.
 */
#include "support/scripted_player.h"

#include "combat/guns.h"
#include "director/checkpoint/check_point.h"
#include "director/evacuation/gate.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "match/data_base.h"
#include "match/layers.h"
#include "player/control/player_control.h"
#include "player/hero_menu.h"
#include "player/weapon_allocate_menu.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

namespace {

// In metres: it looks for zombies within the first, stops walking within the second and backs away
// within the third.
constexpr float kSightRange = 30, kStandAndFight = 18, kTooClose = 6;
// How long it goes on aiming after losing its target, so a short loss of sight does not toggle the
// aim.
constexpr float kStaysAiming = 1.5f;
// No route is planned to a place nearer than the first; a corner nearer than the second counts as
// passed.
constexpr float kArrived = 2, kCornerReached = 0.5f;
/// It fires when the target is within this many metres of the line of sight.
constexpr float kOnTarget = 0.5f;
constexpr float kPlanInterval = 0.5f, kSearchInterval = 0.2f, kUseInterval = 0.3f;
constexpr float kTurnFactor = 1.5f;

enum Finger { kStickFinger = 1, kLookFinger, kFireFinger, kTappingFinger };
// As shares of the screen, clear of every button.
constexpr Vector2 kStickRest{0.2f, 0.25f}, kLookRest{0.72f, 0.72f}, kLookRoom{0.2f, 0.25f};
constexpr float kStickPush = 60, kLongestDrag = 100;

bool Desktop() { return PlayerControl::IsWinOrMac(); }

Vector2 MiddleOf(std::string_view path) {
    return Scene::Find("/Player/Canvas")->Find(path)->Get<Widget>()->ScreenRect().Center();
}

void Hold(Key key, bool held) {
    // Feeds only changes, so it can be called each frame.
    if (Input::Held(key) != held) held ? InputFeed::Press(key) : InputFeed::Release(key);
}

/// The degrees to the right and up from the middle of the screen to `point`.
Vector2 Bearing(Vector3 point) {
    const Vector3 now = Camera::Main()->Object().EulerAngles();
    const Vector3 wanted = ToEuler(LookRotation(point - Camera::Main()->Position()));
    // Differences wrap round: from a yaw of 350 to one of 10 is 20 to the right. Pitch grows
    // downwards, so its operands are swapped to make up positive.
    return {DeltaAngle(now.y, wanted.y), DeltaAngle(wanted.x, now.x)};
}

/// The look input, times the frame's length, that turns that far. A part of it, because the camera swings round
/// the soldier as the view turns.
Vector2 LookInput(Vector2 bearing) {
    // With a sightSpeed of 1, a bearing of (15, 6) gives (10, 6) * 0.6 = (6, 3.6).
    return Vector2(bearing.x / kTurnFactor, bearing.y) * 0.6f / PlayerControl::sightSpeed;
}

std::optional<Vector3> Objective() {
    // An active checkpoint below 100 percent comes before a gate.
    for (const auto& point : Scene::FindComponents<CheckPoint>())
        if (*point->hasActived && *point->percent < 100) return *point->checkPointPos;
    // Until the gate's evacuationPoint is set, the goal lies 2 m from it, against its forward
    // direction; after that it is the gate itself.
    for (const auto& gate : Scene::FindComponents<Gate>())
        if (*gate->hasActived) return *gate->gatePos - *gate->gateRot * kForward * (*gate->evacuationPoint ? 0.f : 2.f);
    return std::nullopt;
}

template <class Unit>
Ref<Unit> NearestLiving(Vector3 from) {
    auto units = Scene::FindComponents<Unit>();
    std::erase_if(units, [](const auto& unit) { return unit->isDead; });
    // The minimum of an empty range is undefined.
    if (units.empty()) return nullptr;
    return std::ranges::min(units, {}, [&](const auto& unit) { return Distance(unit->Position(), from); });
}

}  // namespace

ScriptedPlayer& ScriptedPlayer::Start() { return Scene::Create("ScriptedPlayer").Add<ScriptedPlayer>(); }

void ScriptedPlayer::Press(std::string_view path) {
    if (Desktop()) return InputFeed::Click(MiddleOf(path));
    // A finger of its own, so tapping a button leaves the stick, look and fire fingers alone.
    InputFeed::TouchDown(kTappingFinger, MiddleOf(path));
    InputFeed::TouchUp(kTappingFinger);
}

float ScriptedPlayer::TurnTo(Vector3 point) {
    InputFeed::MoveMouseBy(LookInput(Bearing(point)) / InputFeed::kLookPerPixel);
    // The move has yet to turn the camera, so this is the error before it.
    return Length(Bearing(point));
}

void ScriptedPlayer::OnLateFrame() {
    // AnswerMenus feeds input too, so it comes after the check that the feed has drained.
    if (!PlayerControl::singleton || !InputFeed::Drained() || AnswerMenus()) return;
    if (PlayerControl::singleton->Soldier())
        PlaySoldier();
    else if (PlayerControl::zombieControlled)
        PlayZombie();
    else
        LetGo();
}

void ScriptedPlayer::OnDisable() { LetGo(); }

bool ScriptedPlayer::AnswerMenus() {
    if (DataBase::dataBaseScript->cursorMenus == 0) return false;
    // A finger or key held from play would otherwise stay down under the menu.
    LetGo();
    if (HeroMenu::singleton->menu->ActiveSelf())
        Press("HeroMenu/Panel/Hero0");
    else if (WeaponAllocateMenu::singleton->IsMenuOpened())
        Press("WeaponAllocateMenu/Menu/Panel/Footer/Apply");
    // Play also pauses for a menu that has no answer here.
    return true;
}

void ScriptedPlayer::PlaySoldier() {
    const PlayerState& soldier = *PlayerControl::singleton->Soldier();
    if (Clock::Now() >= nextSearch) {
        // The search is costly, so its target is kept in between; whether that still lives is
        // checked each frame.
        nextSearch = Clock::Now() + kSearchInterval;
        target = fights ? NearestZombieInSight() : nullptr;
    }
    const bool engaged = target && !target->GetInParent<EnemyState>()->isDead;
    // Neither loaded rounds nor a reserve. Having no gun does not count as dry.
    const bool dry = soldier.gunScript && soldier.gunScript->ammo <= 0 && soldier.gunScript->maxAmmo <= 0;
    const std::optional<Vector3> step = walks ? NextStep(goal) : std::nullopt;

    // Stands for no target, as firing needs a smaller miss than this.
    float miss = kOnTarget;
    // The angle in radians times the distance is the miss in metres: 2 degrees off is about 0.35 m
    // at 10 m, which is near enough to fire, but 0.52 m at 15 m, which is not.
    if (engaged)
        miss = Radians(Look(target->Position())) * Distance(target->Position(), soldier.Position());
    else if (step)
        Look(Camera::Main()->Position() + Normalized(Flat(*step - soldier.Position())));
    // Turned into the soldier's own directions, so it can keep to its route while facing a zombie
    // elsewhere.
    const Vector3 way = step ? soldier.Object().DirectionToLocal(Normalized(Flat(*step - soldier.Position()))) : kZero;
    // With an empty gun the gap counts as the full sight range, so it neither stops nor backs away
    // but walks on.
    const float gap = engaged && !dry ? Distance(target->Position(), soldier.Position()) : kSightRange;
    // The refuge is sought only when a zombie comes too close.
    const auto holds = [&] {
        const auto refuge = Refuge();
        return refuge && Length(Flat(*refuge - soldier.Position())) < Gate::kSafeRadius;
    };
    const bool backs = gap < kTooClose && walks && !holds();
    // At 4 m it backs away, at 12 m it stands and at 25 m it follows its route. Within the safe
    // radius of an open gate it stands even at 4 m.
    Steer(backs ? Vector2(0, -1) : gap < kStandAndFight ? Vector2(0) : Vector2(way.x, way.z));

    // It runs, and with an empty gun strikes, by not aiming.
    if (engaged) aimUntil = Clock::Now() + kStaysAiming;
    const bool wantsAim = Clock::Now() < aimUntil && !dry, aiming = PlayerControl::singleton->IsAiming();
    // Tries another gun before anything else, unless the soldier is out of ammo altogether.
    if (dry && !soldier.IsOutOfAmmo())
        Use("Switch", "Controls/SwitchGun");
    else if (aiming != wantsAim && soldier.gunScript && !soldier.gunScript->isReloading)
        Use("Aim", "Controls/Aim");
    // Holds fire while the aim is still changing.
    HoldFire(engaged && aiming == wantsAim && miss < kOnTarget);
}

void ScriptedPlayer::PlayZombie() {
    constexpr float kBiteRange = 2;
    const Vector3 position = PlayerControl::singleton->zombieTrans->Position();
    const Ref<PlayerState> prey = fights ? NearestLiving<PlayerState>(position) : nullptr;
    const std::optional<Vector3> step =
        walks && (goal || prey) ? NextStep(goal ? goal : prey->Position()) : std::nullopt;
    if (step) Look(Camera::Main()->Position() + Normalized(Flat(*step - position)));
    // Forward is enough, because the view is turned along the route.
    Steer({0, step ? 1 : 0});
    // The reach is 2.5 m, while routes end at kArrived, 2 m, so the zombie is already biting when
    // it stops walking.
    if (prey && Distance(prey->Position(), position) <= kBiteRange + kCornerReached)
        Use("Fire1", "Controls/ZombieAttack");
}

// The gates are looked for as seldom as the way, for the search walks the whole scene; their state is read each time.
std::optional<Vector3> ScriptedPlayer::Refuge() {
    if (Clock::Now() >= nextGateSearch) {
        nextGateSearch = Clock::Now() + kPlanInterval;
        gates = Scene::FindComponents<Gate>();
    }
    // The list may be older than this frame, so a gate can have vanished since.
    for (const auto& gate : gates)
        if (gate && gate->Object().IsActive() && *gate->hasActived && *gate->evacuationPoint) return *gate->gatePos;
    return std::nullopt;
}

Ref<SceneObject> ScriptedPlayer::NearestZombieInSight() const {
    const Vector3 position = PlayerControl::player->Position();
    Ref<SceneObject> nearest;
    // A zombie may turn up once for each of its colliders, which does not change which one is
    // nearest.
    for (const auto& collider : Physics::OverlapSphere(position, kSightRange, MaskOf(Layer::kZombie, Layer::kHead))) {
        const auto zombie = collider->Object().GetInParent<EnemyState>();
        // Sight is judged from the camera, which is also what Look aims with.
        if (!zombie || zombie->isDead ||
            Physics::IsLineBlocked(Camera::Main()->Position(), zombie->raycast->Position(), Layer::kWorld))
            continue;
        if (!nearest || Distance(zombie->raycast->Position(), position) < Distance(nearest->Position(), position))
            nearest = zombie->raycast;
    }
    return nearest;
}

// Without a destination it makes for the objective.
std::optional<Vector3> ScriptedPlayer::NextStep(std::optional<Vector3> destination) {
    const Vector3 position =
        (PlayerControl::zombieControlled ? PlayerControl::singleton->zombieTrans : PlayerControl::player)->Position();
    if (Clock::Now() >= nextPlan) {
        // A changed destination takes effect at the next plan, up to kPlanInterval later.
        nextPlan = Clock::Now() + kPlanInterval;
        if (!destination) destination = Objective();
        // Zombies are hunted only when there is neither a destination nor an objective.
        if (const auto quarry = hunts && !destination ? NearestLiving<EnemyState>(position) : nullptr)
            destination = quarry->Position();
        const auto found = destination && Distance(*destination, position) > kArrived
                               ? NavMesh::FindOpenPath(position, *destination)
                               : std::nullopt;
        // A failed search clears the old route too, so the player stops instead of following it.
        path = found ? found->corners : std::vector<Vector3>();
    }
    while (!path.empty() && Length(Flat(path.front() - position)) < kCornerReached) path.erase(path.begin());
    // Passed corners are dropped on each call, not just when planning, or the player would turn
    // back to them.
    return path.empty() ? std::nullopt : std::optional(path.front());
}

float ScriptedPlayer::Look(Vector3 point) {
    if (Desktop()) return TurnTo(point);
    const Vector2 rest = kLookRest * Screen::Size();
    // On a screen 1000 pixels wide the finger rests at 720 and is lifted beyond 520 or 920. LetGo
    // clears lookFinger, so the code below puts it down afresh in the same call.
    if (lookFinger && glm::any(glm::greaterThan(glm::abs(*lookFinger - rest), kLookRoom * Screen::Size()))) LetGo();
    // LookInput includes the frame's length, so it is divided out for the drag, which is then
    // capped to keep one frame's move short.
    if (lookFinger) {
        *lookFinger += Vector2(ClampLength({LookInput(Bearing(point)) / Clock::Delta(), 0}, kLongestDrag));
        InputFeed::TouchMove(kLookFinger, *lookFinger);
    } else {
        // These two first, because only the first two fingers steer.
        lookFinger = rest;
        InputFeed::TouchDown(kStickFinger, kStickRest * Screen::Size());
        InputFeed::TouchDown(kLookFinger, rest);
    }
    return Length(Bearing(point));
}

void ScriptedPlayer::Steer(Vector2 stick) {
    // Keys know no halfway: (0.6, 0.8) presses D and W, but (0.3, 0.95) only W.
    constexpr float kCounts = 0.38f;
    if (!Desktop()) {
        // The stick finger is down only while the look finger is.
        if (lookFinger) InputFeed::TouchMove(kStickFinger, kStickRest * Screen::Size() + stick * kStickPush);
        return;
    }
    Hold(Key::W, stick.y > kCounts);
    Hold(Key::S, stick.y < -kCounts);
    Hold(Key::D, stick.x > kCounts);
    Hold(Key::A, stick.x < -kCounts);
}

void ScriptedPlayer::HoldFire(bool held) {
    // A reload or a change of aim lets the trigger go, so a finger has to press it anew.
    if (!Desktop() && firing && !PlayerControl::fired && Clock::Frame() % 8 == 0) held = false;
    if (std::exchange(firing, held) == held) return;
    if (Desktop())
        Hold(Input::BoundKey("Fire1"), held);
    else if (held)
        InputFeed::TouchDown(kFireFinger, MiddleOf("Controls/Fire1"));
    else
        InputFeed::TouchUp(kFireFinger);
}

void ScriptedPlayer::Use(const char* input, const char* button) {
    // One pause is shared by all uses. A use that comes too early is dropped, not queued; callers
    // ask again while they still need it. The pause also gives a toggle such as aiming time to
    // show before it is pressed again.
    if (Clock::Now() < nextUse) return;
    nextUse = Clock::Now() + kUseInterval;
    if (Desktop())
        InputFeed::Tap(Input::BoundKey(input));
    else
        Press(button);
}

void ScriptedPlayer::LetGo() {
    // Comes before lookFinger is cleared, as the stick can be centred only while that is set.
    Steer({});
    HoldFire(false);
    // Never set on a desktop, where no fingers need lifting.
    if (!std::exchange(lookFinger, std::nullopt)) return;
    InputFeed::TouchUp(kStickFinger);
    InputFeed::TouchUp(kLookFinger);
}
