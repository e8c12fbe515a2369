#pragma once

#include <memory>
#include <string>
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

    /// A parameter that was never set is false or 0.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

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
    struct Parameter {
        std::string name;
        float value = 0;
    };
    struct Track;
    struct Layer;

    void OnEnable() override;
    void OnDisable() override;
    void Settle() override;
    bool IsDue() const override;
    /// Whether a read of a bone brings its pose about.
    bool PosesWhenRead() const;

    static void AdvanceAll();
    std::size_t IndexOf(std::string_view name);
    Track* Choose(Layer& layer) const;
    void Advance(float seconds);

    std::shared_ptr<const AnimationGraph> graph;
    std::vector<Ref<SceneObject>> bones;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    bool fresh = true;
    bool stale = false;
};
