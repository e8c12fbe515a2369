#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

struct AnimationGraph;
struct AnimationState;

/// Holds a body's animation parameters and moves its bones by them, with or without a window. Switched off, it leaves
/// the bones alone and keeps its parameters; each time it is switched on, it starts from what they call for.
class Animator : public Component, private DeferredPose {
public:
    /// Holds parameters and moves nothing.
    Animator();
    /// `bones` are in the order of the graph's poses.
    Animator(std::shared_ptr<const AnimationGraph> graph, std::vector<Ref<SceneObject>> bones);
    ~Animator() override;

    /// A parameter's name, looked up once: whoever sets or reads it every frame keeps one. All that share a name
    /// stand for the same parameter of every animator.
    class Parameter {
    public:
        explicit Parameter(std::string_view name);
        bool operator==(const Parameter&) const = default;

    private:
        friend class Animator;
        /// Of a name that no parameter has; reading it gives 0.
        Parameter() = default;
        static Parameter Find(std::string_view name);

        std::uint32_t id = UINT32_MAX;
    };

    /// A parameter that was never set is false or 0.
    void SetBool(Parameter parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    bool GetBool(Parameter parameter) const { return GetFloat(parameter) != 0; }
    void SetFloat(Parameter parameter, float value);
    float GetFloat(Parameter parameter) const { return parameter.id < values.size() ? values[parameter.id] : 0; }
    void SetBool(std::string_view name, bool value) { SetBool(Parameter(name), value); }
    bool GetBool(std::string_view name) const { return GetBool(Parameter::Find(name)); }
    void SetFloat(std::string_view name, float value) { SetFloat(Parameter(name), value); }
    float GetFloat(std::string_view name) const { return GetFloat(Parameter::Find(name)); }

    /// Shows a state from its start. Does nothing for an unknown name.
    void Play(std::string_view stateName);
    /// Whether a layer shows that state or is changing to it.
    bool IsPlaying(std::string_view stateName) const;

    /// Brings the bones up to date, if they are not.
    void Pose();

    /// Playback speed.
    float speed = 1;
    /// The phase, 0 to 1, at which staggered states start.
    float stagger = 0;
    /// Without a window, moves the bones only in `Pose`, which whoever needs them calls first. With one, as
    /// `posesWhenRead`: a body out of view then costs no pose.
    bool posesOnDemand = false;
    /// Moves the bones only once one of them, or anything that they carry, is read or moved. They then take the pose
    /// that was due when the animator last moved on, whatever has changed since.
    bool posesWhenRead = false;

private:
    struct Track;
    struct Layer;

    void OnEnable() override;
    void OnDisable() override;
    void Settle() override;
    bool IsDue() const override;
    /// Whether a read of a bone brings its pose about.
    bool PosesWhenRead() const;

    static void AdvanceAll();
    Track* Choose(Layer& layer) const;
    void Advance(float seconds);

    std::shared_ptr<const AnimationGraph> graph;
    std::vector<Ref<SceneObject>> bones;
    /// By the parameters' ids; those beyond its end were never set.
    std::vector<float> values;
    /// Those of each layer in turn.
    std::vector<Track> tracks;
    std::vector<Layer> layers;
    bool fresh = true;
    /// A pose is due that the bones have not taken.
    bool stale = false;
    /// Each bone has been told, since it last took a pose, that one is due.
    bool bonesKnowPoseIsDue = false;
};
