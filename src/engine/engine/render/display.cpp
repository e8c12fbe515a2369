/*
 * Joins window and renderer to the frame loop. Input reads events and notes the window's size,
 * Effects advances animation, and Draw gathers the widgets, renders at the noted size and presents
 * the picture.
 */
#include "engine/render/display.h"

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"

namespace {

Display* current = nullptr;

}  // namespace

Display::Display(const Window::Options& options)
    : window(options), renderer(std::make_unique<Renderer>()), hidden(options.hidden) {
    // Registered once per process, however many displays come and go. The callbacks look up
    // `current` each time, so they rest while there is none and serve the next one.
    [[maybe_unused]] static const bool joined = [] {
        FrameLoop::EveryFrame(Phase::Input, [] {
            if (current && !current->hidden) current->ReadEvents();
        });
        FrameLoop::EveryFrame(Phase::Effects, [] {
            if (current) current->renderer->Animate(Clock::Delta());
        });
        FrameLoop::EveryFrame(Phase::Draw, [] {
            if (current && !current->hidden) current->Draw();
        });
        return true;
    }();
    current = this;
    Screen::width = window.Width();
    Screen::height = window.Height();
}

Display::~Display() { current = nullptr; }

void Display::ReadEvents() {
    if (!window.PumpEvents()) Application::Quit();
    Screen::width = window.Width();
    Screen::height = window.Height();
}

const Overlay& Display::PaintOverlay() {
    overlay.Clear();
    paintOverlay.Raise(overlay);
    return overlay;
}

void Display::Draw() {
    renderer->DrawFrame(Screen::width, Screen::height, PaintOverlay());
    window.Present();
}
