/*
 * Opens the window that the settings describe and joins it to the frame loop, which pumps its
 * events in the Input phase and presents its picture in the Draw phase.
 */
#include "app/display.h"

#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/scene/frame_loop.h"

namespace {

Window::Options ConfiguredWindow() {
    constexpr int kSmallest = 360, kLargest = 16384;
    return {.width = Settings::Get("window.width").Int(kSmallest, kLargest),
            .height = Settings::Get("window.height").Int(kSmallest, kLargest),
            .fullscreen = Settings::Get("window.fullscreen").Flag(),
            .mouseIsFinger = Application::IsPhone()};
}

}  // namespace

Display::Display() : window(ConfiguredWindow()) {
    // Both callbacks keep `this`, so a Display must stay where it was built.
    FrameLoop::EveryFrame(Phase::Input, [this] {
        if (!window.PumpEvents()) Application::Quit();
    });
    FrameLoop::EveryFrame(Phase::Draw, [this] { window.Present(); });
}
