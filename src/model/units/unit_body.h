#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

class Animator;
class CapsuleCollider;
class NavAgent;
class RagdollController;
class RigidBody;
class UnitSync;

/// A damage of exactly this kills any living unit: protected or not, during a wave or between two.
constexpr float kForcedKill = 1'000'000;

/// What the pooled bodies of soldiers and zombies have in common. Every peer has a copy of each unit's body. The host's
/// copy lives the unit's life; the others show what the unit's record brings, and die when it says so.
class UnitBody : public Component {
public:
    // Set by the template.
    Ref<Animator> animator;
    Ref<NavAgent> nav;
    Ref<CapsuleCollider> capsule;
    Ref<RigidBody> rigid;
    Ref<RagdollController> ragdollController;
    /// Decorations, which death hides.
    std::vector<Ref<SceneObject>> specificityObj;

    /// Dead at 0 or less.
    float hp = 100;
    float hpDefault = 100;
    float speedDefault = 1;
    /// Where its squad wants it.
    Vector3 groupPos;
    std::uint8_t specificity = 0;

    /// This is the host's copy.
    bool isServerCtrl = false;
    Ref<UnitSync> unitSyncScript;
    /// From its death until it is back in its pool.
    bool isDead = false;
    /// A client's copy has died.
    bool haveInvokeDead = false;

    bool IsInvincible() const { return isInvincible; }
    /// Whether this peer would take that damage off the unit now. A body in its pool takes none.
    bool Accepts(float damage) const;
    /// The forced kill.
    virtual void RemoveUnit() = 0;

protected:
    /// How long a corpse lies, and how long it then rests at the world's origin before its pool has it back.
    static Seconds CorpseTime();
    static constexpr Seconds kParkingTime = 0.5s;

    static bool WaveRuns();
    static bool UnitsAreFrozen();
    static bool MatchHasEnded();

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    virtual void HostFrame() = 0;
    virtual void ClientDead() = 0;

    /// Starts a timer anew.
    template <auto Method>
    void Restart(Seconds delay) {
        Cancel<Method>();
        After<Method>(delay);
    }
    /// Starts a timer unless it is pending.
    template <auto Method>
    void Await(Seconds delay) {
        if (!IsPending<Method>()) After<Method>(delay);
    }

    /// Turns to a point, staying upright.
    void Face(Vector3 point) const { Object().LookAt({point.x, Position().y, point.z}); }
    /// Gives the agent a destination, unless it has that one already.
    void WalkTo(Vector3 destination);
    /// Whether `point` of the body has fallen out of the world or lies among the parked bodies, or its agent has lost
    /// the mesh.
    bool IsAstray(Vector3 point, float parkingRadius) const;
    /// Moves the body out of sight.
    void Park() const { Object().SetPosition(kZero); }
    /// Stops the animation and lets the body fall; a game server, where nobody watches, parks it instead.
    void Collapse();
    /// Undoes `Collapse`.
    void StandUp();

    bool isInvincible = true;
    Vector3 destinationTemp;
};
