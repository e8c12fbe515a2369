#pragma once

#include "engine/scene/component.h"

namespace Lattice::MasterServer {

/// Lets the pointer drag its object, through the control on it.
class Draggable : public Component {
public:
    /// Of the object's canvas group, if it has one.
    float DraggedOpacity = 0.7f;

private:
    void OnWake() override;
    void SetOpacity(float opacity);

    Vector2 grabOffset;
};

/// Spins its object.
class RotatingImageUi : public Component {
public:
    /// Turns a second.
    float Speed = 2;

private:
    void OnFrame() override { Object().Rotate({0, 0, -360 * Speed * Clock::Delta()}); }
};

}  // namespace Lattice::MasterServer
