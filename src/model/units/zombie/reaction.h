#pragma once

#include "engine/math/vector.h"

/// How a zombie reels from hits: it glides back from a push, stands stunned, then waits to be back on the ground; an
/// ordinary stun only slows it down. Its strength, a budget of stun and a short lock decide how much of a hit it feels.
/// Times are in seconds. Each life starts afresh.
struct Reaction {
    /// What stands between a zombie and the hits that it takes.
    struct Resistance {
        /// From 40 on it feels neither stuns nor pushes.
        int strength = 0;
        /// Seconds of stun for each point of strength, after which a hit stops it whatever its kind.
        float stunBudget = 0;
        bool neverPushed = false;
    };
    /// What a hit does, beyond its damage.
    struct Outcome {
        /// It slows down for that long; 0 for not at all.
        float slowFor = 0;
        /// It glides or stands stunned, from now on for `glideTime` and then `stunTime`.
        bool reels = false;
    };

    /// It glides to `glideEnd`; it is stunned; it waits to be back on the ground.
    bool backing = false;
    bool laging = false;
    bool reFindPath = false;
    Vector3 glideEnd;
    Vector3 knockBackOrigin;
    float lastKnockbackRange = 0;
    float glideTime = 0;
    float stunTime = 0;
    /// For how long melee cannot push it.
    float strengthTemp = 0;
    float totalStunTime = 0;
    float droppingTime = 0;
    bool isDownSpeed = false;
    float downSpeedTime = 0;
    /// The speed to go on with after an attack or a stun; 0 for `speedDefault`.
    float returnedSpeed = 0;

    /// A hit from `source` on a zombie at `position`, which would push it `push` metres away and stun it for `stun`
    /// seconds; a `hard` stun stops it, where an ordinary one only slows it down.
    Outcome Take(Vector3 position, Vector3 source, float push, float stun, bool hard, const Resistance& resistance);
    /// Counts the times down by a frame.
    void CountDown(float seconds);

private:
    /// Returns how much of the distance a wall cuts off.
    float PlanGlide(Vector3 position, Vector3 source, float distance);
};
