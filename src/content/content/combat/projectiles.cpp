/*
 * Registers a pool of two copies for each row of kProjectiles, which holds everything that differs
 * between projectiles apart from the model. BuildProjectile turns a row into an object: it makes
 * the model, adds a collider and a rigid body, and passes the lifetime and kind on to
 * ObjectDestory. ProjectileCarrier is no part of the pools; it makes the networked object that
 * holds an ObjectSync.
 */
#include "combat/object_destory.h"
#include "combat/object_sync.h"
#include "content/combat/combat.h"
#include "content/combat/pools.h"
#include "content/combat/templates.h"
#include "content/props/props.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "match/layers.h"

namespace content {
namespace {

using Kind = ObjectDestory::Kind;

// The defaults describe a solid, silent projectile that falls, without drag or bounce, so a row
// names only what departs from that.
struct Projectile {
    const char* pool;
    Kind kind;
    Seconds lifeTime;
    /// The launch force is fixed by kind, so this sets the speed.
    float mass = 1;
    bool falls = true;
    float drag = 0;
    float bounciness = 0;
    int layer = Layer::kProjectile;
    /// Above 0 it passes through things, and touches all within this radius.
    float reach = 0;
    const char* sound = nullptr;
    bool soundLoops = false;
};

// The pool name must be unique, but a kind may serve several rows: M79Grenade and Rocket share
// one, and differ in lifetime and gravity.
constexpr Projectile kProjectiles[] = {
    {.pool = "Grenade", .kind = Kind::Grenade, .lifeTime = 2.2s, .drag = 0.25f, .bounciness = 0.25f},
    {.pool = "IncendiaryGrenade", .kind = Kind::Incendiary, .lifeTime = 2.2s, .drag = 0.25f, .bounciness = 0.2f},
    {.pool = "Molotov", .kind = Kind::Molotov, .lifeTime = 10s, .bounciness = 0.1f},
    {.pool = "Plasma", .kind = Kind::Plasma, .lifeTime = 2.5s, .mass = 0.7f, .falls = false, .bounciness = 0.9f},
    {.pool = "DarkSphere",
     .kind = Kind::DarkSphere,
     .lifeTime = 6s,
     .bounciness = 0.35f,
     .layer = Layer::kDarkSphere,
     .sound = "spit"},
    {.pool = "Flame",
     .kind = Kind::Flame,
     .lifeTime = 0.75s,
     .mass = 0.5f,
     .falls = false,
     .drag = 0.6f,
     .reach = 0.6f},
    {.pool = "M79Grenade", .kind = Kind::M79Grenade, .lifeTime = 8s},
    {.pool = "Rocket", .kind = Kind::M79Grenade, .lifeTime = 6s, .falls = false},
    {.pool = "ProximityMine", .kind = Kind::Mine, .lifeTime = 120s, .mass = 2.2f, .sound = "mine_beep"},
    {.pool = "MedicGrenade", .kind = Kind::MedicGrenade, .lifeTime = 8s, .mass = 1.2f},
    {.pool = "BlackHoleBall",
     .kind = Kind::BlackHole,
     .lifeTime = 7s,
     .mass = 0.6f,
     .falls = false,
     .drag = 0.8f,
     .layer = Layer::kDebris,
     .sound = "void_hum",
     .soundLoops = true},
    {.pool = "FireBall", .kind = Kind::FireBall, .lifeTime = 8s, .mass = 1.15f},
    {.pool = "PushBall", .kind = Kind::PushBall, .lifeTime = 1.3s, .falls = false, .reach = 1.5f},
    {.pool = "Saw",
     .kind = Kind::Saw,
     .lifeTime = 5s,
     .mass = 0.8f,
     .falls = false,
     .layer = Layer::kUnitSensor,
     .reach = 0.6f,
     .sound = "saw_spin",
     .soundLoops = true},
};

void BuildProjectile(SceneObject& object, const Projectile& projectile) {
    const float radius = art::BuildProjectile(object, projectile.pool);
    // Grenade has reach 0 and gets a solid sphere of its model's radius; Flame has 0.6 and gets a
    // trigger of that radius, whatever the model's size.
    const bool solid = projectile.reach == 0;
    // Grenade falls and bounces, so it may turn. M79Grenade does not bounce and Plasma does not
    // fall, so both keep their rotation frozen.
    const bool tumbles = projectile.falls && projectile.bounciness > 0;
    object.SetLayer(projectile.layer);
    object.Add<SphereCollider>(solid ? radius : projectile.reach).isTrigger = !solid;

    auto& body = object.Add<RigidBody>();
    // Speed goes inversely with mass under the same force: Plasma at 0.7 starts about 1.43 times
    // as fast as a projectile of mass 1.
    body.mass = projectile.mass;
    body.useGravity = projectile.falls;
    body.drag = projectile.drag;
    body.bounciness = projectile.bounciness;
    body.freezeRotation = !tumbles;
    body.angularDrag = 12;  // Or a grenade would roll on like a ball.
    // Off for triggers, which are meant to pass through things.
    body.sweeps = solid;
    body.interpolates = true;

    auto& behaviour = object.Add<ObjectDestory>(projectile.lifeTime, projectile.kind);
    // A row without a sound ends here and leaves startSound at its default.
    if (!projectile.sound) return;
    AddSound(object, projectile.sound, 4).loop = projectile.soundLoops;
    behaviour.startSound = true;
}

}  // namespace

Template ProjectileCarrier() {
    return net::Spawnable({"ProjectileCarrier", [](SceneObject& carrier) { carrier.Add<ObjectSync>(); }});
}

void AddProjectilePools() {
    for (const Projectile& projectile : kProjectiles) {
        // The builder refers to the static table's row, so looping over copies instead would leave
        // it with a dangling reference.
        AddPool({projectile.pool, [&projectile](SceneObject& object) { BuildProjectile(object, projectile); }}, 2);
    }
}

}  // namespace content
