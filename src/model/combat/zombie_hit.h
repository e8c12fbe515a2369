#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

class Collider;
class EnemyState;
class PlayerState;

/// One blow on a zombie, and what its dealer is credited with for it.
struct ZombieHit {
    /// The credited player, or 0.
    std::uint32_t dealer = 0;
    /// The push leads away from here.
    Vector3 source;
    float damage = 0;
    float knockback = 0;
    float stun = 0;
    /// Stops the zombie instead of slowing it.
    bool hardStun = false;
    bool headShot = false;
    bool setsAlight = false;

    /// Unless given: `damage`, and `knockback` plus `stun`.
    std::optional<float> creditedDamage;
    std::optional<float> stunCredit;
    /// Turrets and the like earn nobody anything.
    bool credited = true;

    /// Makes it a blow on the head, which takes three times the damage and is a head shot.
    ZombieHit& OnHead();
    bool Kills(const EnemyState& zombie) const;
    /// The one way a blow reaches a zombie. Only a blow that it takes earns credit, judged by its health before
    /// the damage: one on a zombie that is dead, still protected or outside a wave earns nothing, unless it is the
    /// forced kill. Says whether it was taken.
    bool Deal(EnemyState& zombie) const;
    /// Deals it to every zombie within `radius` of `centre`, and says whether there was one.
    bool DealWithin(float radius, Vector3 centre) const;
};

std::vector<Ref<EnemyState>> ZombiesWithin(float radius, Vector3 centre);
std::vector<Ref<PlayerState>> SoldiersWithin(float radius, Vector3 centre);
/// The zombie whose body, bone or head this is; empty for anything else.
Ref<EnemyState> ZombieOf(const Collider& collider);
/// On every peer, crediting `dealer` with the burns.
void SetAlight(EnemyState& zombie, std::uint32_t dealer);
/// Flashes the hit marker of that player.
void MarkHitFor(std::uint32_t dealer);
