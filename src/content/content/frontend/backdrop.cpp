/*
 * Sets up the main camera and the scene behind the menus: the first map, with soldiers before its
 * gate and zombies coming up behind them. The tables give poses relative to a stage object, which
 * takes the pose of the gate. The camera then gets the viewpoints, which are children of that
 * stage too.
 */
#include "content/characters/characters.h"
#include "content/frontend/title_parts.h"
#include "content/maps/map_plan.h"
#include "content/weapons/weapon_models.h"
#include "engine/animation/animator.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "frontend/effects/title_camera.h"
#include "frontend/graphics_switches.h"

namespace content {
namespace {

using art::SoldierLook;
using art::ZombieLook;

// Places are metres from the first gate of the first map, with +Z through the gate.

struct Guard {
    SoldierLook look;
    std::string_view weapon;
    MapPose pose;
};
// A turn of 0 looks along +Z. Three guards thus face roughly towards the views at z -28, and the
// last, at 350, faces the walkers.
constexpr Guard kGuards[] = {{SoldierLook::Ranger, "Scar", {{0.6f, 0, -23.6f}, 205}},
                             {SoldierLook::Swat, "M870", {{2.3f, 0, -22.6f}, 160}},
                             {SoldierLook::Elite, "M249", {{-0.9f, 0, -21.6f}, 225}},
                             {SoldierLook::Delta, "AK12", {{1.4f, 0, -19}, 350}}};

struct Walker {
    ZombieLook look;
    MapPose pose;
};
// Further along +Z than the guards and turned by about 180, so they come towards both the guards
// and the camera.
constexpr Walker kWalkers[] = {{ZombieLook::Civilian, {{-0.6f, 0, -9}, 175}},
                               {ZombieLook::Worker, {{1.5f, 0, -7}, 190}},
                               {ZombieLook::Patient, {{-1.8f, 0, -5}, 165}},
                               {ZombieLook::Nightmare, {{0.4f, 0, -2}, 180}}};

/// The menus cover the left, so the figures stand right of the middle.
constexpr MapPose kViews[] = {{{-0.4f, 1.35f, -28.2f}, 2}, {{1.6f, 1.1f, -28}, -19}};
constexpr float kViewPitch = -4;
constexpr float kFieldOfView = 48;

SceneObject& Place(SceneObject& parent, std::string name, const MapPose& pose) {
    SceneObject& object = parent.AddChild(std::move(name), pose.position);
    object.SetLocalRotation(pose.Rotation());
    return object;
}

}  // namespace

void BuildBackdrop() {
    SceneObject& camera = Scene::Create("Main Camera");
    camera.Add<Camera>().fieldOfView = kFieldOfView;
    camera.Add<Antialiasing>();
    camera.Add<Bloom>();
    camera.Add<ImageEffectManager>();
    // Without a window the camera and its components still exist, but the map and the figures are
    // not built.
    if (!Application::hasWindow) return;

    const MapPlan plan = LoadMapPlan(kMapNames[0]);
    BuildMap(plan);
    SceneObject& stage = Scene::Create("Backdrop");
    // Moves the tables' origin to the gate, wherever the map has it. The plan must hold at least
    // one gate.
    stage.SetPose(plan.gatePlaces.front().position, plan.gatePlaces.front().Rotation());

    auto& animation = camera.Add<CameraAnimation>();
    for (const Guard& guard : kGuards) {
        SceneObject& body = Place(stage, "Soldier", guard.pose);
        // The weapon hangs from the hand that BuildSoldier returns, so it moves with the arm.
        art::BuildWeapon(art::BuildSoldier(body, guard.look).hand->AddChild("Weapon"), guard.weapon);
        animation.animObjects.emplace_back(body);
    }
    for (const Walker& walker : kWalkers) art::BuildZombie(Place(stage, "Zombie", walker.pose), walker.look);

    SceneObject& views = stage.AddChild("Views");
    for (const MapPose& view : kViews) Place(views, "View", view).Rotate({kViewPitch, 0, 0});
    camera.Add<CameraRotate>();
    // Gets the parent of the views, so a new entry in kViews needs no other change here.
    camera.Add<CameraRandomPos>().target = views;
}

}  // namespace content
