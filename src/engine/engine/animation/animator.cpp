#include "engine/animation/animator.h"

#include <algorithm>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/animation/animation_graph.h"
#include "engine/platform/application.h"
#include "engine/scene/frame_loop.h"

/// One state as this animator plays it. Small, and side by side with those of the other layers: every frame reads
/// them all.
struct Animator::Track {
    /// Unless the state is always called for, this calls for it while it is not 0.
    Parameter when;
    /// Reads 0 for a state that does not blend.
    Parameter blendBy;
    float phase = 0;
    float weight = 0;
    /// What the pose that is due shows, as of the last move on.
    float duePhase = 0;
    float dueBlend = 0;
    /// Among its layer's states.
    std::uint16_t state = 0;
    bool always = false;
};

struct Animator::Layer {
    const AnimationLayer* design;
    std::span<Track> tracks;
    Track* current = nullptr;

    const AnimationState& StateOf(const Track& track) const { return design->states[track.state]; }
};

namespace {

constexpr Seconds kLayerFadeOut = 0.18s;
constexpr float kInvisibleWeight = 0.001f;

std::vector<Ref<Animator>>& Running() {
    static std::vector<Ref<Animator>> running;
    return running;
}

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

/// The id of each name that a parameter has been given, numbered as they came. Like the animators, it belongs to the
/// frame loop's thread.
std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>>& ParameterIds() {
    static std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> ids;
    return ids;
}

/// The two clips that a value of the blend parameter lies between.
struct Mix {
    const AnimationClip& low;
    const AnimationClip& high;
    float share;

    float Duration() const { return Lerp(low.Duration().count(), high.Duration().count(), share); }
};

Mix MixAt(const AnimationState& state, float value) {
    std::size_t high = 0;
    while (high + 1 < state.clips.size() && state.clips[high].at < value) ++high;
    const auto& from = state.clips[high == 0 ? 0 : high - 1];
    const auto& to = state.clips[high];
    return {*from.clip, *to.clip, InverseLerp(from.at, to.at, value)};
}

void Apply(const AnimationLayer& layer, const SkeletonPose& sum, float weight, SkeletonPose& pose) {
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        const float share = layer.mask.empty() ? weight : weight * layer.mask[bone];
        if (share <= 0) continue;
        const Vector3 position = sum[bone].position / weight;
        const Quaternion rotation = Normalized(sum[bone].rotation);
        BonePose& result = pose[bone];
        if (layer.additive) {
            result = {result.position + position * share, Lerp(kNoRotation, rotation, share) * result.rotation};
        } else if (share >= 1) {
            // What a blend all the way gives, with no share of the rotation before.
            result = {Lerp(result.position, position, share),
                      Normalized(glm::dot(result.rotation, rotation) < 0 ? -rotation : rotation)};
        } else {
            result = {Lerp(result.position, position, share), Lerp(result.rotation, rotation, share)};
        }
    }
}

}  // namespace

Animator::Animator() = default;

Animator::Animator(std::shared_ptr<const AnimationGraph> graph, std::vector<Ref<SceneObject>> bones)
    : graph(std::move(graph)), bones(std::move(bones)) {
    const auto bind = [](const std::string& name) { return name.empty() ? Parameter() : Parameter(name); };
    for (const AnimationLayer& design : this->graph->layers) {
        for (std::size_t state = 0; state < design.states.size(); ++state) {
            const AnimationState& shown = design.states[state];
            tracks.push_back({.when = bind(shown.when),
                              .blendBy = bind(shown.blendBy),
                              .state = static_cast<std::uint16_t>(state),
                              .always = shown.when.empty()});
        }
    }
    // The tracks stay where they are from here on.
    std::size_t first = 0;
    for (const AnimationLayer& design : this->graph->layers) {
        layers.push_back({&design, std::span(tracks).subspan(first, design.states.size())});
        first += design.states.size();
    }
    for (const Ref<SceneObject>& bone : this->bones) {
        if (bone) bone->SetPoseSource(this);
    }
}

Animator::~Animator() {
    for (const Ref<SceneObject>& bone : bones) {
        if (bone) bone->SetPoseSource(nullptr);
    }
}

Animator::Parameter::Parameter(std::string_view name) {
    auto& ids = ParameterIds();
    const auto found = ids.find(name);
    id = found != ids.end() ? found->second : ids.emplace(name, static_cast<std::uint32_t>(ids.size())).first->second;
}

Animator::Parameter Animator::Parameter::Find(std::string_view name) {
    const auto& ids = ParameterIds();
    const auto found = ids.find(name);
    Parameter parameter;
    if (found != ids.end()) parameter.id = found->second;
    return parameter;
}

void Animator::SetFloat(Parameter parameter, float value) {
    if (parameter.id >= values.size()) values.resize(parameter.id + 1);
    values[parameter.id] = value;
}

void Animator::Play(std::string_view stateName) {
    for (Layer& layer : layers) {
        for (Track& track : layer.tracks) {
            if (layer.StateOf(track).name != stateName) continue;
            track.phase = 0;
            layer.current = &track;
        }
    }
}

bool Animator::IsPlaying(std::string_view stateName) const {
    return std::ranges::any_of(layers, [&](const Layer& layer) {
        return layer.current != nullptr && layer.StateOf(*layer.current).name == stateName;
    });
}

void Animator::OnEnable() {
    [[maybe_unused]] static const bool joined = (FrameLoop::EveryFrame(Phase::Animation, &AdvanceAll), true);
    Running().emplace_back(this);
    fresh = true;
}

void Animator::OnDisable() {
    std::erase(Running(), this);
    // Whatever takes the bones over, such as a ragdoll, starts from the pose that is due.
    Pose();
    for (Layer& layer : layers) {
        layer.current = nullptr;
        for (Track& track : layer.tracks) track.weight = 0;
    }
}

void Animator::AdvanceAll() {
    for (const Ref<Animator>& animator : Running()) {
        if (!animator) continue;
        animator->Advance(Clock::Delta() * animator->speed);
        if (animator->PosesWhenRead()) {
            // Bones that were told of a pose and have not taken it since know of this one too: nothing can have
            // read where they are without taking it.
            if (animator->bonesKnowPoseIsDue || !animator->stale) continue;
            for (const Ref<SceneObject>& bone : animator->bones) {
                if (bone) bone->NotePoseDue();
            }
            animator->bonesKnowPoseIsDue = true;
        } else if (!animator->posesOnDemand) {
            animator->Pose();
        }
    }
}

bool Animator::PosesWhenRead() const { return posesWhenRead || (posesOnDemand && Application::hasWindow); }

void Animator::Settle() {
    if (PosesWhenRead()) Pose();
}

bool Animator::IsDue() const { return stale && PosesWhenRead(); }

Animator::Track* Animator::Choose(Layer& layer) const {
    if (layer.current != nullptr && layer.StateOf(*layer.current).playedOnce && layer.current->phase < 1)
        return layer.current;
    for (Track& track : layer.tracks) {
        if (!layer.StateOf(track).playedOnce && (track.always || GetFloat(track.when) != 0)) return &track;
    }
    return nullptr;
}

void Animator::Advance(float seconds) {
    // Parameters come from other peers too.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    for (Layer& layer : layers) {
        Track* chosen = Choose(layer);
        if (chosen != layer.current && chosen != nullptr) {
            // A staggered state that is still fading out goes on from where it is.
            const bool staggered = layer.StateOf(*chosen).staggered;
            if (!staggered) chosen->phase = 0;
            if (staggered && chosen->weight == 0) chosen->phase = stagger;
        }
        layer.current = chosen;

        const float fade = (chosen != nullptr ? layer.StateOf(*chosen).fade : kLayerFadeOut).count();
        const float step = fresh || fade <= 0 ? 1 : seconds / fade;
        // All weights cover the same share of their way, which keeps their sum at 1 between two states.
        float farthest = 0;
        for (const Track& track : layer.tracks) {
            farthest = std::max(farthest, &track == chosen ? 1 - track.weight : track.weight);
        }
        const float share = farthest > step ? step / farthest : 1;
        for (Track& track : layer.tracks) {
            if (&track != chosen && track.weight == 0) continue;
            const float goal = &track == chosen ? 1 : 0;
            track.weight = share == 1 ? goal : Lerp(track.weight, goal, share);
            const float value = GetFloat(track.blendBy);
            track.phase += seconds / MixAt(layer.StateOf(track), value).Duration();
            // Far beyond its first cycle a phase would lose precision.
            if (track.phase > 2) track.phase = 1 + Repeat(track.phase, 1);
            track.duePhase = track.phase;
            track.dueBlend = value;
        }
    }
    fresh = false;
    stale = graph != nullptr;
}

void Animator::Pose() {
    if (!stale) return;
    stale = false;
    bonesKnowPoseIsDue = false;
    // A pose that waited to be read is the one that was due when the animator last moved on.
    const bool due = PosesWhenRead();
    static SkeletonPose pose;
    static SkeletonPose sum;
    pose = graph->restPose;
    for (const Layer& layer : layers) {
        float weight = 0;
        for (const Track& track : layer.tracks) {
            if (track.weight < kInvisibleWeight) continue;
            if (weight == 0) sum.assign(pose.size(), {kZero, Quaternion(0, 0, 0, 0)});
            weight += track.weight;
            const float phase = due ? track.duePhase : track.phase;
            const float blend = due ? track.dueBlend : GetFloat(track.blendBy);
            const Mix mix = MixAt(layer.StateOf(track), blend);
            if (mix.share < 1) mix.low.Accumulate(phase, track.weight * (1 - mix.share), sum);
            if (mix.share > 0) mix.high.Accumulate(phase, track.weight * mix.share, sum);
        }
        if (weight > 0) Apply(*layer.design, sum, weight, pose);
    }
    for (std::size_t i = 0; i < std::min(bones.size(), pose.size()); ++i) {
        if (bones[i]) bones[i]->SetLocalPose(pose[i].position, pose[i].rotation);
    }
}
