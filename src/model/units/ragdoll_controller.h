#pragma once

#include <vector>

#include "engine/scene/component.h"

class RagdollPart;
class RigidBody;

/// On a body's root: hands its bones to physics at death, and back to the animation afterwards.
class RagdollController : public Component {
public:
    enum class UnitType { Soldier, Zombie };

    explicit RagdollController(UnitType unitType) : unitType(unitType) {}

    /// Leaves the root's own rigid body alone.
    void SetRagdoll(bool isRagdoll);
    /// Puts the bones back as they were when the body first woke.
    void InitializeJoint();

    /// Of all a zombie's bones, and of a soldier's that are on the layer for them.
    const std::vector<Ref<RagdollPart>>& GetAllRagdollPart() const { return ragdollPart; }

    // Required of this class, though nothing in this program calls these.
    /// The root's own included.
    const std::vector<Ref<RigidBody>>& GetAllRigid() const { return rigidBodys; }

private:
    struct Bone {
        Ref<RigidBody> body;
        Vector3 originalPos;
        Quaternion originalRot;
    };

    void OnWake() override;

    UnitType unitType;
    std::vector<Ref<RigidBody>> rigidBodys;
    std::vector<Ref<RagdollPart>> ragdollPart;
    std::vector<Bone> bones;
};
