#pragma once

#include "engine/ui/control.h"

/// Brings the mouse, fingers and keys to the controls, once a frame, with or without a window.
class Pointers {
public:
    struct Hit {
        /// Whether a widget keeps the pointer from the world.
        bool blocked = false;
        /// The control that it belongs to, usable or not.
        Ref<Control> control;
    };

    /// The topmost widget at a pixel.
    static Hit At(Vector2 pixels);

private:
    friend class Canvas;
    struct Press;

    static void JoinFrameLoop();
    static void Update();
    static void UpdateMouse();
    static void UpdateKeys();
    static void Begin(std::int64_t id, Vector2 point);
    static void Move(Press& press, Vector2 point);
    static void End(std::int64_t id, Vector2 point);
    static void Release(Press& press);
    static std::vector<Press>& Presses();
};
