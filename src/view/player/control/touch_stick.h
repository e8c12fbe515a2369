#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

/// The stick under the left thumb. It floats: its centre is wherever the thumb came down. Points are in pixels.
class TouchStick {
public:
    void Attach(SceneObject& knobObject, SceneObject& ringObject);
    void Begin(Vector2 point);
    void ShowRing();
    /// Moves the knob and gives the thumb's offset from the centre; nothing while that is too small to count.
    std::optional<Vector2> Push(Vector2 point);
    void Release();

private:
    Ref<SceneObject> knob, ring;
    /// Unset until the first touch, while the knob stays where the scene put it.
    std::optional<Vector2> center;
};

/// The drag of the right thumb that turns the view.
class LookDrag {
public:
    void Begin(Vector2 point) { anchor = point; }
    /// The way since the last step: at most a pixel for a drag's first, and nothing for a jump.
    Vector2 Step(Vector2 point);
    void End() { underWay = false; }

private:
    Vector2 anchor;
    bool underWay = false;
};
