// The projectiles that burst.

#include <algorithm>

#include "combat/ground_fire.h"
#include "combat/object_destory.h"
#include "combat/object_pool.h"
#include "combat/zombie_hit.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

namespace {

constexpr float kBlastRadius = 6;

constexpr float kGrenadeRadius = 10, kGrenadeDamage = 5000, kGrenadeKnockback = 4, kGrenadeStun = 5;
constexpr float kIncendiaryRadius = 4, kIncendiaryDamage = 300, kIncendiarySlowTime = 2;
constexpr float kMolotovDamage = 240, kMolotovStun = 2.5f, kMolotovDownSpeed = 1.5f;
constexpr float kDudStun = 4;
constexpr int kHealPoints = 5;

constexpr auto kMineArmingTime = 3s, kMineDetectPeriod = 1s;
constexpr auto kDarkSphereFuse = 3s;
constexpr float kDarkSphereRadius = 8;

}  // namespace

// The hit is taken by value because its credit is worked out anew for each zombie.
void ObjectDestory::Blast(ZombieHit hit, float radius, BlastCredit credit) {
    const auto zombies = ZombiesWithin(radius, Position());
    for (const auto& zombie : zombies) {
        // This has to come before Deal, while hp is still what the zombie had left. With 1000
        // damage, a zombie killed at 300 hp credits 300, and one that survives credits 500.
        if (credit == BlastCredit::Sparing) hit.creditedDamage = hit.Kills(*zombie) ? zombie->hp : hit.damage / 2;
        hit.Deal(*zombie);
        zombie->GrenadeForceSync(Position());
    }
    if (!zombies.empty()) SendHitMarker();
}

// Clients count the same fuse down, so they need not be told.
void ObjectDestory::ExplodeGrenade() {
    ShowPooled(ObjectPool::Named("GrenadeBurst"), Position());
    // The burst is shown on every peer, but only the host goes on to hurt anything. The caller,
    // DestoryObject, ends the projectile afterwards.
    if (!isServer) return;
    Blast({.dealer = unitNetID,
           .source = Position(),
           .damage = kGrenadeDamage,
           .knockback = kGrenadeKnockback,
           .stun = kGrenadeStun,
           .hardStun = true,
           .stunCredit = kGrenadeStun},
          kGrenadeRadius, BlastCredit::Full);
}

// Reached when the life span runs out, which for this kind starts the fire instead of ending the
// object. The second timer ends it, and with it the damage passes, since OnDisable cancels all
// timers.
void ObjectDestory::StartIncendiaryZone() {
    ShowPooled(ObjectPool::Named("IncendiaryEffect"), Position());
    Body().SetKinematic(true);
    if (isServer) Every<&ObjectDestory::IncendiaryDamage>(kPassPeriod, kPassPeriod);
    After<&ObjectDestory::End>(kIncendiaryZoneTime);
}

void ObjectDestory::IncendiaryDamage() {
    const ZombieHit burn{.dealer = unitNetID,
                         .source = Position(),
                         .damage = kIncendiaryDamage,
                         .setsAlight = true,
                         .stunCredit = kIncendiarySlowTime};
    const auto zombies = ZombiesWithin(kIncendiaryRadius, Position());
    for (const auto& zombie : zombies) {
        zombie->DownSpeed(kIncendiarySlowTime);
        burn.Deal(*zombie);
    }
    if (!zombies.empty()) SendHitMarker();
}

void ObjectDestory::ExplodeShell() {
    ShowUnlessCrowded("GrenadeBurst");
    Blast(WeaponHit(), kBlastRadius, BlastCredit::Sparing);
    End();
}

// The answer to a strike before the projectile is armed: no blast, and only the zombie struck
// directly is hurt.
void ObjectDestory::Dud(const Collider& other) {
    ShowEverywhere("DudSmoke", Position());
    if (const auto zombie = Pierce(other)) {
        ZombieHit{.dealer = unitNetID, .source = Position(), .damage = weaponDamage, .stun = kDudStun}.Deal(*zombie);
        SendHitMarker();
    }
    End();
}

void ObjectDestory::BurstFireBall() { BurstIntoFlames("FireBallBurst", WeaponHit(), weaponStun); }

void ObjectDestory::BurstMolotov() {
    BurstIntoFlames(
        "MolotovBurst",
        {.dealer = unitNetID, .source = Position(), .damage = kMolotovDamage, .stun = kMolotovStun, .hardStun = true},
        kMolotovDownSpeed);
}

void ObjectDestory::BurstIntoFlames(std::string_view effect, ZombieHit burst, float patchStun) {
    // The pool may have no copy to give. The burst then still hurts what is near, and only the
    // lasting fire is missing. An effect named here must have a GroundFire on its object, as that
    // is not checked.
    if (const auto patch = ShowEverywhere(effect, Position())) {
        patch->Get<GroundFire>()->InitialData(unitNetID, burst.damage, patchStun, burst.knockback);
    }
    burst.setsAlight = true;
    if (burst.DealWithin(kBlastRadius, Position())) SendHitMarker();
    End();
}

void ObjectDestory::BurstMedicine() {
    ShowUnlessCrowded("MedicBurst");
    bool healed = false;
    for (const auto& soldier : SoldiersWithin(kBlastRadius, Position())) {
        // Soldiers at full health are passed over, so they earn the thrower neither a heal record
        // nor a hit marker.
        if (soldier->hp >= soldier->hpDefault) continue;
        soldier->Heal();
        NetworkPlayerCtrl::networkCtrl->RecordHealData(unitNetID, kHealPoints);
        healed = true;
    }
    // DealWithin must stay on the left of the ||. The other way round, a successful heal would
    // skip the damage.
    if (WeaponHit().DealWithin(kBlastRadius, Position()) || healed) SendHitMarker();
    End();
}

void ObjectDestory::ActiveMine(Vector3 surfaceNormal) {
    // The detection timer doubles as the mark of a mine that is already planted.
    if (IsPending<&ObjectDestory::MineDetect>()) return;  // It can land in a corner, on two things at once.
    Body().SetKinematic(true);
    Object().SetRotation(FromToRotation(kUp, surfaceNormal));
    Every<&ObjectDestory::MineDetect>(kMineArmingTime, kMineDetectPeriod);
    DataTemp::dataTemp->AddMine(this);
}

void ObjectDestory::MineDetect() {
    // Detection uses the same radius as the blast, so whatever sets the mine off is also within
    // its reach. The repeating timer stops when End disables the object.
    if (!ZombiesWithin(kBlastRadius, Position()).empty()) ExplodeMine(BlastCredit::Sparing);
}

// Also the way a mine's life span ends, through DestoryObject. Clients only put their copy away;
// the blast and its effect come from the host.
void ObjectDestory::MineForceDestroy() { isServer ? ExplodeMine(BlastCredit::Full) : End(); }

void ObjectDestory::ExplodeMine(BlastCredit credit) {
    ShowEverywhere("GrenadeBurst", Position());
    Blast(WeaponHit(), kBlastRadius, credit);
    // This also runs for a mine that never landed and so was never added, because its life span
    // can run out in flight.
    DataTemp::dataTemp->RemoveMine(this);
    End();
}

void ObjectDestory::SetDarkSphereGrenadeMode(bool isGrenadeMode) {
    darkSphereGrenadeMode = isGrenadeMode;
    if (isGrenadeMode) After<&ObjectDestory::DarkSphereExplode>(kDarkSphereFuse);
}

void ObjectDestory::DarkSphereExplode() {
    for (const auto& soldier : SoldiersWithin(kDarkSphereRadius, Position())) {
        // Those already dead are skipped, so that their death is not announced again below.
        if (soldier->hp <= 0) continue;
        if (Physics::IsLineBlocked(Position(), soldier->Position() + kUp, Layer::kWorld | MaskOf(Layer::kBiteBlocker)))
            continue;
        // Full damage at the centre, half at the rim. At distance 4 of 8 the factor is 0.75, so a
        // damage of 40 becomes 30.
        const float falloff = Lerp(1, 0.5f, Distance(soldier->Position(), Position()) / kDarkSphereRadius);
        const std::uint32_t victim = soldier->unitNetID;
        soldier->Damaged(static_cast<float>(darkSphereDamage) * falloff);
        if (soldier->hp <= 0) DataTemp::dataTemp->SendZombiePlayerKillingMessage(unitNetID, victim);
    }
    // The effect is set one unit back along the flight, out of the surface that was struck. It has
    // to be shown before End, which clears objectSync.
    ShowEverywhere("DarkSphereWallBurst", Position() - Normalized(Body().velocity));
    End();
}
