/*
 * Keeps one instance across scenes, which 0.1 s after waking picks a design size by graphics
 * level, fits it to the screen's aspect and resizes the window. Later calls do the same for a
 * changed level.
 */
#include "frontend/display/set_resolution.h"

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "match/data_base.h"

namespace {

constexpr Seconds kFirstDelay = 0.1s;
constexpr SetResolution::Size kDesignByLevel[] = {{960, 640}, {1280, 720}, {1280, 720}, {1920, 1080}};

}  // namespace

void SetResolution::OnWake() {
    if (setResolutionScript) return Object().Destroy();
    setResolutionScript = this;
    Object().KeepAcrossScenes();
    After<&SetResolution::SetScreenResolution>(kFirstDelay);
}

void SetResolution::SetScreenResolution() {
    if (Application::CurrentPlatform() != Platform::Android) return;
    const int level = DataBase::dataBaseScript->graphicsLevel;
    // A level outside the table keeps the design of the call before.
    if (level >= 0 && level < std::ssize(kDesignByLevel)) design = kDesignByLevel[level];
    if (Screen::width < design.width || Screen::height < design.height) return;

    const float aspect = Screen::Size().x / Screen::Size().y;
    const Vector2 size(design.width, design.height);
    // The design grows along one side to the screen's shape: 1280x720 on a 2160x1080 screen has
    // aspect 2 to meet and becomes 1440x720.
    if (size.x / size.y < aspect) design.width = FloorToInt(aspect * size.y);
    if (size.x / size.y > aspect) design.height = FloorToInt(size.x / aspect);

    if (design.width < Screen::width) scaled = design;
    // A phone's window always fills its screen, whatever its size.
    if (Window* window = Window::Current(); window && scaled) window->Resize(scaled->width, scaled->height);
}
