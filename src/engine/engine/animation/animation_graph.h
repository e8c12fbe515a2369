#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

/// Something that a layer can show.
struct AnimationState {
    /// A clip and the value of the blend parameter at which it shows alone.
    struct Blend {
        ClipPtr clip;
        float at = 0;
    };

    std::string name;
    /// In rising order. Blended clips keep in step, and their durations blend too.
    std::vector<Blend> clips;
    /// The bool parameter that calls for this state; empty for one that is always called for.
    std::string when{};
    /// The float parameter that blends between the clips.
    std::string blendBy{};
    /// Shown only by `Animator::Play`, once through, and ahead of the states that parameters call for.
    bool playedOnce = false;
    /// How long the change to this state takes.
    Seconds fade = 0.15s;
    /// It starts at its animator's own phase instead of at 0, so that a crowd does not walk in step.
    bool staggered = false;
};

/// Shows the first of its states that is called for, and lets the layers below through when none is.
struct AnimationLayer {
    std::vector<AnimationState> states;
    /// How much of each bone it takes, 0 to 1; empty for all of every bone.
    std::vector<float> mask{};
    /// Its clips hold offsets, which move and turn the bones in their parents' space.
    bool additive = false;
};

/// How parameters become poses. All animators of one kind of body share it.
struct AnimationGraph {
    /// What shows where no layer does.
    SkeletonPose restPose;
    /// The lowest first.
    std::vector<AnimationLayer> layers;
};
