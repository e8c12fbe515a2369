/*
 * Small helpers for development: the recent log on screen, screenshots, the export of a texture
 * and a GUID check. They are independent of one another.
 */
#include "frontend/developer_tools.h"

#include <fmt/chrono.h>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/core/security/guid.h"

namespace {

constexpr std::size_t kKeptMessages = 20;
constexpr Seconds kExportDelay = 0.1s;

}  // namespace

void InGameLog::OnWake() {
    listener.emplace([this](Log::Level, std::string_view message) {
        // The listener may run on whichever thread writes the log, so it shares this lock with
        // `OnFrame`, which reads the same queue.
        const std::scoped_lock guard(lock);
        messages.emplace_back(message);
        // One line comes in and at most one goes out, which holds the queue at 20.
        if (messages.size() > kKeptMessages) messages.pop_front();
    });
}

void InGameLog::OnFrame() {
    const std::scoped_lock guard(lock);
    label->text = displayLog ? fmt::to_string(fmt::join(messages, "\n")) : "";
}

void ScreenShotTool::OnFrame() {
    if (!Input::Pressed(Key::Space) || Renderer::Current() == nullptr) return;
    const std::filesystem::path folder = Settings::Get("developer.screenshot_folder").Text();
    if (folder.empty()) return;
    Overlay overlay;
    // The interface is drawn into an overlay of its own and handed to `Capture`, so that it
    // appears in the picture too.
    Canvas::DrawAll(overlay);
    const Image picture = Renderer::Current()->Capture(Camera::Main().Get(), Screen::width, Screen::height, &overlay);
    // The time is written like 13-05-09, because Windows forbids colons in file names.
    picture.SavePng(folder / fmt::format("ScreenShot {}x{} ({:%Y-%m-%d %H-%M-%S}).png", Screen::width, Screen::height,
                                         fmt::localtime(std::time(nullptr))));
}

void RTExport::OnStart() {
    After(kExportDelay, [this] { texture->Pixels().SavePng(file); });
}

void GuidTest::OnStart() { Log::Info("{}", Lattice::Guid::NewGuid().ToString()); }
