/*
 * Registers one pool for each row of kObstacles. BuildObstacle makes the model, its material
 * levels and its collider, then lets the Role decide how the obstacle acts: blocks, spikes and
 * wire get a trigger child that carries their component, while a turret gets a SentryGun wired to
 * the moving parts of its model. ObstacleHandle is separate from the pools and makes a networked
 * object with just an ObstacleSync.
 */
#include "combat/guns_fireing_sound.h"
#include "combat/object_destory.h"
#include "combat/obstacle_sync.h"
#include "combat/sentry_gun.h"
#include "combat/traps.h"
#include "content/combat/combat.h"
#include "content/combat/pools.h"
#include "content/combat/templates.h"
#include "content/props/props.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "frontend/graphics_switches.h"
#include "match/layers.h"

namespace content {
namespace {

enum class Role { Block, Spikes, Wire, Turret };

struct Obstacle {
    const char* pool;
    Role role;
    /// No round reset clears these two away, so they wear out before they can stand in a later round's way.
    Seconds lifeTime = 0s;
};

constexpr Obstacle kObstacles[] = {
    {"Barrier", Role::Block},
    {"Wall", Role::Block},
    {"ObstacleSystem", Role::Block, 30s},
    {"Spikeweed", Role::Spikes},
    {"BarbedWire", Role::Wire},
    {"BarbedWireAds", Role::Wire},
    {"SentryGun", Role::Turret},
    {"ObstacleMVP", Role::Turret, 90s},
};

/// A trap is solid only this high: enough for the Sandbox to pick it, and low enough to walk over.
constexpr float kTrapBaseHeight = 0.12f;
/// A zombie that a block is put down upon is moved off it at once, and must still be within its sensor.
constexpr Vector3 kPushedAside{1.2f, 0, 1.2f};

SceneObject& AddSensor(SceneObject& obstacle, Vector3 size) {
    SceneObject& sensor = obstacle.AddChild("Sensor");
    sensor.SetLayer(Layer::kUnitSensor);
    // Raised by half its height so that it stands on the obstacle's base: a box 2 high is centred
    // at 1 and spans 0 to 2.
    sensor.Add<BoxCollider>(size, kUp * size.y / 2.0f).isTrigger = true;
    return sensor;
}

/// Metal shines more at each graphics level.
void AddMaterialLevels(const SceneObject& obstacle) {
    for (const auto& part : obstacle.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        auto& levels = part->Object().Add<MaterialManager>().materials;
        for (const float gloss : {0.0f, 0.15f, 0.3f, 0.45f}) {
            // Each level is a copy of its own, so setting the gloss does not alter the part's
            // material or that of others sharing it. A part with no material starts from the plain
            // one.
            levels.push_back(Material::Make(*(part->material ? part->material : Material::Plain())));
            levels.back()->gloss = gloss;
        }
    }
}

void AddTurret(SceneObject& obstacle, const art::TurretModel& model, const Template& carrier) {
    auto& turret = obstacle.Add<SentryGun>();
    turret.eye = model.eye;
    turret.bearing1 = model.base;
    turret.bearing2 = model.head;
    turret.gatling = model.gatling;
    turret.fireEffect = model.muzzle;
    turret.fireSound = AddReport(obstacle, "machine_gun", 1.25f);
    // A model without a rocket port is finished here, and its special fire fields keep their
    // defaults.
    if (!model.rocketPort) return;
    turret.specialFireEffect = model.rocketPort->AddChild("LauncherSmoke");
    turret.objectSync = carrier;
    turret.objectSyncType = ProjectileType::Rocket;
}

void BuildObstacle(SceneObject& object, const Obstacle& obstacle, const Template& carrier) {
    const art::ObstacleModel model = art::BuildObstacle(object, obstacle.pool);
    AddMaterialLevels(object);
    const bool trap = obstacle.role == Role::Spikes || obstacle.role == Role::Wire;
    // For a trap the box is 0.12 high and centred at 0.06, however tall the model is; blocks and
    // turrets are solid to their full height.
    const Vector3 solid{model.size.x, trap ? kTrapBaseHeight : model.size.y, model.size.z};
    const Vector3 centre = kUp * solid.y / 2.0f;
    object.SetLayer(Layer::kSightBlocker);
    object.tag = Tag::kObstacle;
    object.Add<BoxCollider>(solid, centre);
    // Traps get no NavObstacle, so path finding is not told to lead around them.
    if (!trap) object.Add<NavObstacle>(solid, centre, obstacle.role == Role::Block);
    if (obstacle.lifeTime > 0s) object.Add<ObjectDestory>(obstacle.lifeTime);

    switch (obstacle.role) {
        // The extra 1.2 is split between opposite sides, so the sensor reaches 0.6 beyond the
        // block on each of the four, and no higher than it.
        case Role::Block: AddSensor(object, model.size + kPushedAside).Add<ActiveNavObstacle>(); break;
        // Adding kUp makes the sensor 1 taller than the spikes but no wider.
        case Role::Spikes: AddSensor(object, model.size + kUp).Add<Spikeweed>(); break;
        case Role::Wire: AddSensor(object, model.size).Add<BarbedWire>(); break;
        case Role::Turret: AddTurret(object, model.turret, carrier); break;
    }
}

}  // namespace

Template ObstacleHandle() {
    return net::Spawnable({"ObstacleHandle", [](SceneObject& handle) { handle.Add<ObstacleSync>(); }});
}

void AddObstaclePools() {
    for (const Obstacle& obstacle : kObstacles) {
        // The pool keeps this builder after the loop ends. The reference leads to the row in
        // kObstacles, which lives as long as the program, while the carrier is a local value and
        // so is held by the lambda itself.
        AddPool({obstacle.pool, [&obstacle, carrier = ProjectileCarrier()](SceneObject& object) {
                     BuildObstacle(object, obstacle, carrier);
                 }});
    }
}

}  // namespace content
