// The projectiles that hurt what they pass, and fly on.

#include <algorithm>

#include "combat/object_destory.h"
#include "combat/object_pool.h"
#include "combat/object_sync.h"
#include "combat/zombie_hit.h"
#include "engine/physics/rigid_body.h"
#include "match/data_base.h"
#include "match/layers.h"
#include "units/enemy_state.h"

namespace {

constexpr auto kPlasmaMarkerCoolDown = 0.2s;
constexpr auto kWideMarkerCoolDown = 5s;
constexpr int kMostPlasmaOnGameServer = 5;
constexpr float kFlameStunCredit = 0.3f;
constexpr float kBlackHoleRadius = 3.5f;
constexpr float kSawRadius = 1.5f, kSawRecoilSpeed = 4;

bool IsWorld(const Collider& collider) { return HasLayer(Layer::kWorld, collider.Object().Layer()); }

}  // namespace

// Asking also records the zombie, so a second call for the same contact comes back empty. A zombie
// reached through several hit boxes is thus struck once in each flight.
Ref<EnemyState> ObjectDestory::Pierce(const Collider& hitBox) {
    const auto zombie = hitBox.Object().Layer() == Layer::kHitBox ? ZombieOf(hitBox) : nullptr;
    if (!zombie || std::ranges::count(enterObjs, zombie) > 0) return {};
    return enterObjs.emplace_back(zombie);
}

void ObjectDestory::PlasmaStrikes(const Collider& other) {
    const bool gameServer = DataBase::dataBaseScript->gameServer;
    const auto show = [&](std::string_view effect) {
        // The clients' balls fly on, as this one does. A game server sends the effect but shows
        // none itself.
        ShowOnClients(effect, Position(), Clients::FlyOn);
        if (!gameServer) ShowPooled(ObjectPool::Named(effect), Position());
    };
    if (const auto zombie = Pierce(other)) {
        ZombieHit hit = WeaponHit();
        // The source is put one unit behind the zombie along the flight, so the push follows the
        // ball's heading and not the exact spot where they met.
        hit.source = zombie->Position() - Object().Forward();
        hit.Deal(*zombie);
        SendHitMarker(kPlasmaMarkerCoolDown);
        show("PlasmaSmokeBurst");
    } else if (IsWorld(other)) {
        show("PlasmaWallBurst");
    }

    // This ball is still active and counts itself, so with five or fewer in flight it goes on, and
    // a sixth ends at its next collision.
    if (gameServer && ObjectPool::Named("Plasma")->GetActivedObjectCount() > kMostPlasmaOnGameServer) {
        ShowOnClients("PlasmaWallBurst", Position(), Clients::End);
        End();
    }
}

void ObjectDestory::FlameTouches(const Collider& other) {
    // A flame stops at a wall and stays there until its life span ends, still able to touch
    // zombies that come to it.
    if (IsWorld(other)) Body().velocity = kZero;
    const auto zombie = Pierce(other);
    if (!zombie) return;
    ZombieHit hit = WeaponHit();
    hit.setsAlight = true;
    hit.stunCredit = hit.stun * kFlameStunCredit;
    hit.Deal(*zombie);
    SendHitMarker(kWideMarkerCoolDown);
}

void ObjectDestory::PushBallTouches(const Collider& other) {
    const auto zombie = Pierce(other);
    if (!zombie) return;
    ZombieHit hit = WeaponHit();
    hit.source = zombie->Position() - Object().Forward();
    hit.stunCredit = hit.stun;
    hit.Deal(*zombie);
    SendHitMarker(kWideMarkerCoolDown);
}

// Pierce is not used here, so the same zombies are pulled again in each pass while they stay in
// reach.
void ObjectDestory::BlackHoleGravity() {
    if (!isServer) return;
    const auto zombies = ZombiesWithin(kBlackHoleRadius, Position());
    for (const auto& zombie : zombies) {
        ZombieHit pull = WeaponHit();
        // With the hole at 1 and a zombie at 3 the source lies at 5, and the push from there leads
        // back towards the hole.
        pull.source = zombie->Position() * 2.0f - Position();  // A push from the far side.
        pull.Deal(*zombie);
    }
    if (!zombies.empty()) SendHitMarker();
}

void ObjectDestory::SawTouches(const Collider& other) {
    const auto zombie = other.Object().Layer() == Layer::kZombie ? ZombieOf(other) : nullptr;
    // The flag is only set once a zombie has been found, so touching a wall doesn't use up the
    // single body hit.
    if (!zombie || std::exchange(sawBlocked, true)) return;
    Body().velocity = kZero;
    zombie->ZbUnderAttack(Position(), 0, weaponStun, weaponDamage, EnemyState::DamageType::Default);
}

void ObjectDestory::SawDamage() {
    if (!isServer) return;
    ZombieHit cut = WeaponHit();
    // The credit takes in the knockback and must be summed before that is cleared. The cut itself
    // then doesn't push zombies out of the saw's reach.
    cut.stunCredit = cut.knockback + cut.stun;
    cut.knockback = 0;
    const bool cutting = cut.DealWithin(kSawRadius, Position());
    if (cutting) SendHitMarker();

    // Only a change goes further: on the first pass that cuts the saw turns red and backs off, and
    // on the first that doesn't it turns blue and stops. Passes in between send nothing and leave
    // the velocity alone.
    if (std::exchange(isSawRed, cutting) == cutting) return;
    if (objectSync) objectSync->ToAll<&ObjectSync::RpcSyncSawColor>(cutting);
    Body().velocity = cutting ? -Object().Forward() * kSawRecoilSpeed : kZero;
}

void ObjectDestory::SetSawVortexColor(bool red) {
    if (kind != Kind::Saw) return;
    Object().Find("VortexRed")->SetActive(red);
    Object().Find("VortexBlue")->SetActive(!red);
}
