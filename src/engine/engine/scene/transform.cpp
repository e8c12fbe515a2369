// The transform half of SceneObject. World values are worked out when read. If an object's are stale, so are those
// of everything below it, which lets a repeated move stop at once.

#include "engine/scene/component.h"

void SceneObject::MarkMoved() {
    // What is below is stale already. Watchers therefore hear of the first move only, until a read
    // makes the world values fresh again.
    if (worldIsStale) return;
    worldIsStale = true;
    if (!childrenAreStale) {
        for (const auto& child : children) child->MarkMoved();
        childrenAreStale = true;
    }
    if (!hasMoveWatcher) return;
    // By index: a watcher may add another.
    for (std::size_t i = 0; i < moveWatchers.size(); ++i) {
        if (moveWatchers[i]->live) moveWatchers[i]->OnMoved();
    }
}

void SceneObject::RefreshWorld() const {
    // Comes before the local pose is read. The source may move this object, and MarkMoved then
    // returns at once because the object is still marked stale.
    Settle();
    if (parent == nullptr) {
        world = {localPosition, localRotation, localScale};
    } else {
        const Placement& outer = parent->World();
        // This child now knows its place, so the parent's next move must visit its children again;
        // otherwise the child would keep old values.
        parent->childrenAreStale = false;
        // With the parent at (10, 0, 0), unrotated and scaled by 2, a local position of (1, 0, 0)
        // gives (12, 0, 0).
        world = {outer.position + outer.rotation * (outer.scale * localPosition), outer.rotation * localRotation,
                 outer.scale * localScale};
    }
    worldIsStale = false;
}

void SceneObject::SetLocalPosition(Vector3 value) { SetLocalPose(value, LocalRotation()); }

void SceneObject::SetLocalRotation(Quaternion value) { SetLocalPose(LocalPosition(), value); }

void SceneObject::SetLocalPose(Vector3 position, Quaternion rotation) {
    Settle();
    if (position == localPosition && rotation == localRotation) return;
    constexpr float kUnitTolerance = 1e-4f;
    localPosition = position;
    // Compares the squared length: a length of 1.001 gives about 1.002, beyond the tolerance, so
    // such a rotation is normalised.
    localRotation = std::abs(glm::dot(rotation, rotation) - 1) < kUnitTolerance ? rotation : Normalized(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vector3 value) {
    Settle();
    if (value == localScale) return;
    localScale = value;
    MarkMoved();
}

void SceneObject::SetPosition(Vector3 value) { SetLocalPosition(parent ? parent->PointToLocal(value) : value); }

void SceneObject::SetRotation(Quaternion value) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Matrix4 SceneObject::Matrix() const {
    const Placement& placement = World();
    Matrix4 matrix = glm::mat4_cast(placement.rotation);
    // Scaling the columns applies the scale before the rotation, as PointToWorld does.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= placement.scale[axis];
    matrix[3] = Vector4(placement.position, 1);
    return matrix;
}

void SceneObject::LookAt(Vector3 point) {
    const Vector3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction));
}

Vector3 SceneObject::PointToWorld(Vector3 local) const {
    const Placement& placement = World();
    return placement.position + placement.rotation * (placement.scale * local);
}

Vector3 SceneObject::PointToLocal(Vector3 point) const {
    const Placement& placement = World();
    // Undoes PointToWorld in reverse order: position, rotation, then scale. An axis scaled to 0
    // has no inverse and gives 0.
    Vector3 local = Inverse(placement.rotation) * (point - placement.position);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = placement.scale[axis] != 0 ? local[axis] / placement.scale[axis] : 0;
    return local;
}
