// What a shot hits and does, which the host alone decides.

#include <algorithm>

#include "combat/attack_boost.h"
#include "combat/chainwave.h"
#include "combat/guns.h"
#include "combat/guns/ballistics.h"
#include "combat/head_collider.h"
#include "combat/object_sync.h"
#include "combat/rail_gun_line.h"
#include "combat/roll.h"
#include "combat/zombie_hit.h"
#include "director/rules/rules_menu.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/layers.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/ragdoll_part.h"
#include "units/unit_sync.h"

namespace {

/// A client's shots do not arrive evenly, so one may come this much early.
constexpr auto kEarlyShotTolerance = 0.05s;
constexpr float kTimedRoundSeconds = 1;

constexpr float kLifeLostDamage = 600, kLifeLostDamagePerHp = 5;
constexpr int kLifeStolen = 2;
constexpr int kChainJumps = 2;
constexpr float kHeadKnockBackFactor = 3, kHeadStunFactor = 2;

// Scatter: for the AI in metres at the target, and for the host's own player in fractions of the screen.
constexpr float kAISpreadFactor = 10, kAIPelletScatter = 0.6f;
constexpr float kScreenPelletScatter = 0.02f;

}  // namespace

void Guns::Fire() { Shoot(nullptr); }

void Guns::FireForClient(const ClientShot& shot) {
    // Set before the shot, as `FireForPlayer` reads the tracer from `DataBase` only for the host's
    // own soldier.
    roundType = shot.roundType;
    Shoot(&shot);
}

// The common path of every shot on the host. It refuses a gun that cannot fire, spends one round
// however many pellets follow, shows the muzzle and then resolves the pellets by the rules for an
// AI or for a player.
void Guns::Shoot(const ClientShot* client) {
    if (isShield || !gunsFire || !playerState || fireCD > kEarlyShotTolerance || isReloading) return;
    if (ammo >= 1) {
        SpendRound();
        fireCD = Seconds(fireRate);
        ShowMuzzle();
        if (lifeLost && playerState->hp > 0) {
            // At 100 hp this gives 600 - 5 * 100 = 100 damage and at 20 hp 500; from 120 hp up the
            // floor of 1 holds. It replaces `defaultDamage`, from which `BoostedBlow` works, so it
            // must come before the pellets.
            defaultDamage = std::max(kLifeLostDamage - kLifeLostDamagePerHp * playerState->hp, 1.0f);
        }
        aiControlled ? FireForAI() : FireForPlayer(client);
        // Widened last, so a shot strays by the spread that earlier shots left, not by its own.
        spread.Widen();
    }
    // Stands outside the check above, so both the shot that spends the last round and a trigger
    // pulled on an empty gun start the reload.
    if (ammo == 0) StartReload();
}

void Guns::SpendRound() {
    if (consumeByTime) {
        // Shots within a second of the last paid one are free: of shots at 0, 0.4, 0.8 and 1.2 s,
        // the first and the last cost a round.
        if (lastShootTime && Clock::Now() - *lastShootTime <= kTimedRoundSeconds) return;
        lastShootTime = Clock::Now();
    }
    if (RulesMenu::singleton->ammo != Rules::kFreeShots) --ammo;
}

void Guns::FireForAI() {
    // One error serves the whole shot, and several pellets scatter around that common point. A
    // spread of 0.02 adds 0.2 m to it, so the shot strays up to 0.55 m sideways and 1.1 m
    // downwards.
    const Vector3 aimPoint = aiEnemyPosition + ballistics::MachineAimError(spread.Current() * kAISpreadFactor);
    for (int pellet = 0; pellet < bullets; ++pellet) {
        const Vector3 target = bullets > 1 ? aimPoint + ballistics::Scatter(kAIPelletScatter) : aimPoint;
        if (objectSync) {
            Launch(specialEffect->Position(), target - aiSelfPosition, pellet);
        } else {
            ResolvePellet({aiSelfPosition, Normalized(target - aiSelfPosition)}, pellet);
        }
    }
}

void Guns::FireForPlayer(const ClientShot* client) {
    std::optional<ClientShot> followed;
    // Works on a copy, as the caller's shot is const, and follows the target once, so that all
    // pellets share the corrected aim.
    if (client) followed.emplace(*client).FollowTarget();
    const ClientShot* shot = followed ? &*followed : nullptr;
    for (int pellet = 0; pellet < bullets; ++pellet) {
        // `ResolvePellet` may overwrite `roundType` with the tracer it chose, so the host's own
        // setting is read anew for each pellet.
        if (!shot) roundType = DataBase::dataBaseScript->roundType;
        // A number beyond the known tracers falls back to 0.
        if (roundType > ShotEffects::kRandomTracer) roundType = 0;
        const Ray line = PlayerPelletLine(shot);
        if (!objectSync) {
            ResolvePellet(line, pellet);
        } else if (bullets == 1) {
            LaunchForPlayer(line, shot);
        }
    }
    roundType = 0;
    if (HolderIsLocalSoldier()) recoiled.Raise(recoil);
}

Ray Guns::PlayerPelletLine(const ClientShot* client) const {
    if (client) return client->PelletLine(bullets > 1);
    // The viewport runs from 0 to 1 with its centre at 0.5, so a scatter of 0.02 strays by up to 2
    // percent of the screen's width or height.
    const Vector3 offCentre = ballistics::Scatter(bullets > 1 ? kScreenPelletScatter : spread.Current());
    return Camera::Main()->ViewportPointToRay(Vector2(offCentre) + 0.5f);
}

void Guns::LaunchForPlayer(const Ray& line, const ClientShot* client) {
    const Vector3 start = client ? client->cameraSimPos1 : specialEffect->Position();
    const Vector3 intoTheOpen = client ? line.direction : Camera::Main()->Object().Forward();
    // The host's own projectile leaves the muzzle while its aim line leaves the camera, so it
    // heads for the point where that line meets the world. If the line meets nothing in range, the
    // projectile simply flies forward.
    const auto aim = Physics::Raycast(line.origin, line.direction, ballistics::kRange, Layer::kWorld);
    Launch(start, aim ? aim->point - start : intoTheOpen, 0);
}

void Guns::Launch(Vector3 start, Vector3 direction, int pellet) {
    const Blow blow = BoostedBlow();
    ObjectSync& carrier = ObjectSync::Launch(objectSync, objectSyncType, start);
    carrier.forceDir = direction;
    carrier.unitNetID = unitNetID;
    carrier.SendWeaponInfo(blow.damage, std::max(blow.knockBack, 0.0f), blow.stun);
    // Nothing has been hit yet, but clients need the report to show the muzzle; for a launcher
    // `ClientFireSim` ignores the rest.
    playerState->ServerSendHitMessage(Tag::kEnvironment, kZero, kForward, static_cast<std::uint8_t>(pellet), roundType);
}

// Traces one pellet, reports what it met to the clients, draws it for the host's own view and
// hurts the zombie it struck. A pellet that meets nothing within range ends without a report.
void Guns::ResolvePellet(const Ray& line, int pellet) {
    const auto hit = Physics::Raycast(line.origin, line.direction, ballistics::kRange, Layer::kShootable);
    if (!hit) return;
    const std::string& tag = hit->collider->Object().tag;
    playerState->ServerSendHitMessage(tag, hit->point, hit->normal, static_cast<std::uint8_t>(pellet), roundType);

    if (railGunLine) RailGunLine::Draw(railGunLine, gunsFire->Position(), hit->point);
    if (DrawsTracers()) {
        // Chosen even where nobody sees it, as the later hits of the shot carry it.
        roundType = ShotEffects::ChooseTracer(roundType);
        if (ShotEffects::IsSeen()) effects.Tracer(roundType, gunsFire->Position(), hit->point);
    }
    if (!aiControlled && tag == Tag::kBoss) effects.Burst(hit->point, hit->normal);
    if (ShotEffects::IsSeen() && (!aiControlled || ShotEffects::InView(hit->point))) {
        effects.ShowHit(tag, hit->point, hit->normal);
        if (aiControlled && tag == Tag::kHeadCollider) effects.Blood(hit->point, -hit->normal);
    }
    if (const auto zombie = ZombieOf(*hit->collider)) HurtZombie(*zombie, hit->collider->Object(), line.origin);
}

// Starts from `defaultDamage` instead of `damage`, since that is the number which `lifeLost`
// changes with the holder's health.
Guns::Blow Guns::BoostedBlow() const {
    const AttackBoost boost = aiControlled ? AttackBoost::OfAI(*playerState) : AttackBoost::Of(*playerState);
    return {
        .damage = defaultDamage * boost.damage, .knockBack = knockBack * boost.knockBack, .stun = lagTime * boost.stun};
}

// Turns one pellet into a hit. Knock-back and stun are rolled separately, and a failed roll makes
// its value 0; on the head they count three and two times.
void Guns::HurtZombie(EnemyState& zombie, const SceneObject& hitBox, Vector3 origin) {
    const auto head = hitBox.Get<HeadCollider>();
    const Blow blow = BoostedBlow();
    ZombieHit hit{.dealer = unitNetID,
                  .source = origin,
                  .damage = blow.damage,
                  .knockback = Roll(knockBackProb) ? blow.knockBack * (head ? kHeadKnockBackFactor : 1) : 0,
                  .stun = Roll(lagProb) ? blow.stun * (head ? kHeadStunFactor : 1) : 0,
                  .setsAlight = incendiaryRounds};
    // Applied first, so that the kill test, the damage record and the chain below all work with
    // the head hit.
    if (head) hit.OnHead();
    // A killing hit is credited with the health that was left: 300 damage to a zombie with 80 hp
    // counts as 80.
    if (hit.Kills(zombie)) hit.creditedDamage = zombie.hp;
    // Must precede `Deal`, as it depends on the health before the hit; a zombie already dead gets
    // no record.
    if (zombie.hp > 0) zombie.WriteDamagerData(unitNetID, hit.damage);

    if (chainwave) {
        Chainwave& chain = *chainwave.Instantiate(zombie.Position() + kUp, kNoRotation).Get<Chainwave>();
        // The chain strikes in its own `OnStart`, which has to find these numbers and the spared
        // zombie set.
        chain.Initialize(kChainJumps, hit.damage, hit.stun, unitNetID);
        chain.hittedTarget = zombie;
    }
    // Runs for each pellet that strikes a zombie, so five striking pellets ask for 5 * 2 = 10
    // health.
    if (lifeSteal) playerState->HealImmediately(kLifeStolen);
    if (!aiControlled && HolderIsLocalSoldier()) hitMarked.Raise(hit.headShot);
    hit.Deal(zombie);
    zombie.ForceSync(hitBox.Get<RagdollPart>(), origin, blow.damage);
}
