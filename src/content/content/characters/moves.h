#pragma once

#include <memory>

#include "content/characters/skeleton.h"

namespace art {

/// How a zombie carries itself. Angles are degrees.
struct Bearing {
    enum class Arms {
        /// Stretched out toward its prey.
        Reaching,
        /// One reaches and one hangs.
        Lopsided,
        /// Held away from the body, claws ready.
        Spread,
        /// Used as forelegs.
        Crawling,
    };

    Arms arms = Arms::Reaching;
    float hunch = 15;
    /// How far the hips are lowered, in metres.
    float crouch = 0.05f;
    float headTilt = 0;
    /// 0 to 1.
    float limp = 0;
    /// How much it rolls from foot to foot.
    float waddle = 4;
};

std::shared_ptr<const AnimationGraph> SoldierMoves();
std::shared_ptr<const AnimationGraph> ZombieMoves(const Physique& physique, const Bearing& bearing);
std::shared_ptr<const AnimationGraph> BossMoves(const Physique& physique, const Bearing& bearing);

/// Where a soldier's elbows point while its hands are on a weapon, in its chest's space.
inline Vector3 GunElbow(const Side& side) { return {side.sign * 0.7f, -1, -0.25f}; }

}  // namespace art
