/*
 * Runs a whole chain of strikes at once on start: from the current point it finds the nearest
 * zombie not yet struck, draws a beam to it, deals the hit and goes on from there. It ends early
 * when no such zombie is in range. `Initialize` and `hittedTarget` must be set before `OnStart`,
 * which reads them once.
 */
#include "combat/chainwave.h"

#include <algorithm>

#include "combat/rail_gun_line.h"
#include "units/enemy_state.h"

namespace {

constexpr auto kLifeTime = 1s;
constexpr float kJumpRange = 6;
constexpr float kStrikeHeight = 2;

}  // namespace

void Chainwave::Initialize(int amount, float damage, float stun, std::uint32_t netId) {
    waveAmount = amount;
    hit = {.dealer = netId, .damage = damage, .stun = stun};
}

void Chainwave::OnStart() {
    Object().Destroy(kLifeTime);
    // Each struck zombie joins this list, so the lightning cannot jump back and forth between two
    // of them.
    std::vector ignoredTargets{hittedTarget};
    Vector3 effectPoint = Position();
    for (int jump = 0; jump < waveAmount; ++jump) {
        auto targets = ZombiesWithin(kJumpRange, effectPoint);
        std::erase_if(targets, [&](const auto& zombie) { return std::ranges::count(ignoredTargets, zombie) > 0; });
        if (targets.empty()) return;
        const auto target = std::ranges::min(
            targets, {}, [&](const auto& zombie) { return Distance(zombie->Position(), effectPoint); });

        // The next search and beam both start from this raised point, not from the zombie's feet.
        const Vector3 from = std::exchange(effectPoint, target->Position() + kUp * kStrikeHeight);
        RailGunLine::Draw(lightningEffect, from, effectPoint);
        hit.Deal(*target);
        ignoredTargets.push_back(target);
    }
}
