/*
 * Polls the keys and mouse and turns them into PlayerControl calls. PcControl handles looking,
 * then hands over to the soldier's, zombie's or observer's keys, in that order of precedence, and
 * ends with the shared keys. Inputs read with Held act on each poll, while Rises keeps the last
 * state in a member flag so that a press acts once.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "match/data_base.h"
#include "match/layers.h"
#include "player/camera_collider.h"
#include "player/control/player_control.h"
#include "player/cooling.h"

namespace {

// A partly moved axis does not count as held.
bool Held(std::string_view input) { return Input::Axis(input) == 1; }

/// True when the input is held and was not when it was last asked for.
bool Rises(std::string_view input, bool& wasHeld) { return !std::exchange(wasHeld, Held(input)) && wasHeld; }

// Each axis snaps to -1, 0 or 1, so (0.4, -0.7) becomes (0, -1).
Vector2 KeyDirection() {
    constexpr float kThreshold = 0.5f;
    const auto step = [](float axis) { return axis <= -kThreshold ? -1.f : axis >= kThreshold ? 1.f : 0.f; };
    return {step(Input::Axis("Horizontal")), step(Input::Axis("Vertical"))};
}

// A cooldown already running is not restarted. The button must carry a Cooling.
void StartCooling(SceneObject& button) {
    if (const auto cooling = button.Get<Cooling>(); !cooling->HasCD()) cooling->SetCD();
}

}  // namespace

void PlayerControl::PcControl() {
    // This also keeps the shared keys at the end from a soldier that cannot act.
    if (soldierControlled && !CanAct()) return;
    if (soldierControlled || zombieControlled || observerTrans) {
        Look({Input::Axis("Mouse X"), Input::Axis("Mouse Y")});
        if (soldierControlled)
            SoldierKeys();
        else if (zombieControlled)
            ZombieKeys();
        else
            ObserverKeys();
    }
    if (Input::Pressed(Key::Digit1)) FreezeButtonOnClick();
    if (Input::ButtonPressed("FlashLight")) FlashlightOnClick();
    // In the record mode a window would stop play unseen, and its key could not close it.
    if (Input::ButtonPressed("Score") && !isRecordMode) recordboardButton->Click();
}

void PlayerControl::SoldierKeys() {
    const DataBase& store = *DataBase::dataBaseScript;
    Walk(KeyDirection());
    if (Held("Fire1"))
        Fire();
    else
        StopFire();
    if (Rises("Aim", aimPressing)) cameraCollider->Aim();
    if (Held("Reload")) Reload();
    // Rises stands first so that its flag is updated on each poll. Behind the store's check, a key
    // held since before the grenades arrived would count as a new press.
    if (Rises("Item01", item01Pressing) && store.grenadeTemp >= 1) {
        StartCooling(*soldierButtons[kGrenadeButton]);
        Item01();
    }
    if (Rises("Item02", item02Pressing) && store.inGrenade >= 1) Item02();
    if (Rises("Switch", switchPressing)) PlayerSwitchWeapons();
    // The input "Replace" places an obstacle here and does not call ReplaceWeapon.
    if (Rises("Replace", replacePressing)) {
        StartCooling(*mvpObstacleUI);
        MvpPlaceObstacle();
    }
    if (Input::Pressed(Key::Z)) DeleteSelf();
}

// With the keys let go the zombie walks on to its last target.
void PlayerControl::ZombieKeys() {
    if (KeyDirection() != Vector2(0)) SteerZombie(KeyDirection(), Layer::kWorld);
    if (Held("Fire1")) PlayerZombieAttackCommand();
    if (Rises("Aim", aimPressing)) PlayerZombieSpitCommand();
    if (Input::Pressed(Key::Z)) DeleteSelf();
}

void PlayerControl::ObserverKeys() {
    Fly(KeyDirection());
    if (Input::Pressed(Key::C)) SpawnUnit();
    if (Input::Pressed(Key::X)) DeleteUnit();
    // Flying, spawning and deleting still work in the record mode; the menus do not.
    if (isRecordMode) return;
    if (Input::Pressed(Key::Digit2)) UnitSpawnMenuOnClick();
    if (Input::Pressed(Key::Digit3)) RulesMenuOnClick();
}
