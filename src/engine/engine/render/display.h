#pragma once

#include <memory>

#include "engine/platform/window.h"
#include "engine/render/overlay.h"
#include "engine/scene/event.h"

class Renderer;

/// The window and its renderer, joined to the frame loop: while one exists, each frame reads the window's events
/// and ends by drawing the main camera's view with the widgets over it.
class Display {
public:
    /// Throws `std::runtime_error`, with a line for the player, when there is no display or no GL.
    explicit Display(const Window::Options& options);
    ~Display();

    /// Raised before each picture, for the widgets to add themselves. The overlay starts empty.
    static inline Event<Overlay&> paintOverlay;
    /// What the widgets show now.
    const Overlay& PaintOverlay();

private:
    void ReadEvents();
    void Draw();

    Window window;
    std::unique_ptr<Renderer> renderer;
    Overlay overlay;
    /// A hidden window only lends its context to captures, so its frames draw nothing.
    bool hidden;
};
