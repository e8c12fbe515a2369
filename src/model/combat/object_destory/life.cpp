// A pooled object's life span, and which effect each event leads to.

#include "combat/object_destory.h"
#include "combat/object_pool.h"
#include "combat/object_sync.h"
#include "combat/sound_effects.h"
#include "combat/zombie_hit.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "match/data_base.h"
#include "match/layers.h"

namespace {

// A shell or fire ball that strikes something sooner than this after its enabling is a dud.
constexpr auto kArmingTime = 0.1s;
// The check is for more than this many, so with four bursts showing a fifth still appears, and the
// next is left out.
constexpr int kMostBurstsOnGameServer = 4;

}  // namespace

// ObjectSync::TakeProjectile activates the copy first and fills in isServer and the weapon values
// afterwards, so nothing here may depend on them. That is why the timers below start on every
// peer, and the methods they call check isServer themselves.
void ObjectDestory::OnEnable() {
    After<&ObjectDestory::DestoryObject>(lifeTime);
    if (startSound && SoundIsOn()) Object().Get<AudioSource>()->Play();
    if (kind == Kind::Effect) return;

    After<&ObjectDestory::GrenadeSecure>(kArmingTime);
    if (kind == Kind::BlackHole) Every<&ObjectDestory::BlackHoleGravity>(kPassPeriod, kPassPeriod);
    if (kind == Kind::Saw) {
        // A reused saw still shows the colour it had last, while isSawRed has been reset to false;
        // this brings the two together.
        SetSawVortexColor(false);
        Every<&ObjectDestory::SawDamage>(kPassPeriod, kPassPeriod);
    }
}

// Nothing of this use may act on the next.
void ObjectDestory::OnDisable() {
    CancelAllTimers();
    isServer = grenadeSecure = darkSphereGrenadeMode = isSawRed = sawBlocked = false;
    objectSync = nullptr;
    unitNetID = 0;
    nextHitMarkerTime = 0;
    // Otherwise a reused copy would pass through the zombies it struck in its last use, as Pierce
    // would still know them.
    enterObjs.clear();
}

// The incendiary and the mine return early because they see to their own ending; the rest end
// here.
void ObjectDestory::DestoryObject() {
    if (kind == Kind::Incendiary) return StartIncendiaryZone();
    if (kind == Kind::Mine) return MineForceDestroy();
    if (kind == Kind::Grenade) ExplodeGrenade();
    End();
}

// Deactivating gives the copy back to its pool and makes it forget its owner and carrier. Whatever
// needs those, such as effects, damage or hit markers, has to come first.
void ObjectDestory::End() { Object().SetActive(false); }

void ObjectDestory::OnTriggerEnter(Collider& other) {
    if (!isServer) return;
    if (kind == Kind::Flame) FlameTouches(other);
    if (kind == Kind::PushBall) PushBallTouches(other);
    if (kind == Kind::Saw) SawTouches(other);
}

void ObjectDestory::OnCollisionEnter(const Collision& collision) {
    if (!isServer || !collision.other) return;
    const Collider& other = *collision.other;
    switch (kind) {
        case Kind::Plasma: return PlasmaStrikes(other);
        case Kind::M79Grenade: return grenadeSecure ? ExplodeShell() : Dud(other);
        case Kind::FireBall: return grenadeSecure ? BurstFireBall() : Dud(other);
        case Kind::Molotov: return BurstMolotov();
        case Kind::MedicGrenade: return BurstMedicine();
        case Kind::DarkSphere:
            if (!darkSphereGrenadeMode) DarkSphereExplode();
            return;
        case Kind::Mine:
            // Hit boxes don't count as ground, so a mine doesn't plant itself on a zombie.
            if (other.Object().Layer() != Layer::kHitBox) ActiveMine(collision.normal);
            return;
        default: return;
    }
}

RigidBody& ObjectDestory::Body() const { return *Object().Get<RigidBody>(); }

ZombieHit ObjectDestory::WeaponHit() const {
    return {.dealer = unitNetID,
            .source = Position(),
            .damage = weaponDamage,
            .knockback = weaponKnockback,
            .stun = weaponStun};
}

Ref<SceneObject> ObjectDestory::ShowEverywhere(std::string_view effect, Vector3 position) {
    ShowOnClients(effect, position, Clients::End);
    // RpcCreatEffect does nothing on the host, so the host's own copy is shown here.
    return ShowPooled(ObjectPool::Named(effect), position);
}

void ObjectDestory::ShowOnClients(std::string_view effect, Vector3 position, Clients clients) {
    if (objectSync)
        objectSync->ToAll<&ObjectSync::RpcCreatEffect>(std::string(effect), position, clients == Clients::End, false);
}

void ObjectDestory::ShowUnlessCrowded(std::string_view effect) {
    const auto pool = ObjectPool::Named(effect);
    if (pool && DataBase::dataBaseScript->gameServer && pool->GetActivedObjectCount() > kMostBurstsOnGameServer) return;
    ShowEverywhere(effect, Position());
}

void ObjectDestory::SendHitMarker(Seconds coolDown) {
    if (Clock::Now() < nextHitMarkerTime) return;
    // The cool-down given with one marker holds back the next, whatever that one asks for. A
    // marker at 10 s with a cool-down of 5 s silences the others until 15 s; with 0 s the next
    // call passes.
    nextHitMarkerTime = Clock::Now() + coolDown.count();
    MarkHitFor(unitNetID);
}
