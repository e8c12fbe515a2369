/*
 * Takes the process from its arguments to its exit code. Run registers the scenes, answers a
 * request for help, loads and checks the settings, and only then opens a window and sound, loads
 * the first scene and gives control to the frame loop. Whatever can be refused is refused before
 * the window opens. An exception that reaches main is logged and ends the process with 1.
 */
#include <fmt/format.h>

#include <optional>

#include "content/scenes/catalog.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/render/display.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "framework/core/nexa_args.h"

namespace {

constexpr const char* kUsage = R"(Cordon, a zombie-survival shooter, and its servers.

Usage: cordon [options]

With no option it opens the game.

  -batchmode -nographics   run without a window or sound
  -scene NAME              start in that scene
  -nexaStartMaster         be a master server
  -nexaStartSpawner        be a spawner, which starts game servers for a master
  -nexaMasterIp ADDRESS    where the master is
  -nexaMasterPort PORT     the master's port
  -nexaMachineIp ADDRESS   the address at which players reach this machine
  --help                   show this text

Settings: assets/settings.toml, overridden by cordon.toml or the file named by CORDON_SETTINGS.
Saved games: CORDON_DATA_DIR, else "cordon" in the XDG data folder. Hosting: docs/hosting.md.
)";

Window::Options ConfiguredWindow() {
    constexpr int kSmallest = 360, kLargest = 16384;
    return {.width = Settings::Get("window.width").Int(kSmallest, kLargest),
            .height = Settings::Get("window.height").Int(kSmallest, kLargest),
            .fullscreen = Settings::Get("window.fullscreen").Flag(),
            .mouseIsFinger = Application::IsPhone()};
}

int Run() {
    // First, because both the help text and the check of the first scene look at the registered
    // names.
    content::RegisterScenes();
    // Answered before the settings are loaded, so that a faulty settings file cannot keep the help
    // from being shown.
    if (Application::HasArgument("--help")) {
        fmt::print("{}\nScenes: {}\n", kUsage, fmt::join(Scene::Names(), ", "));
        return 0;
    }
    Settings::Load();
    Application::CurrentPlatform();                     // A bad value is reported now, not in the middle of a frame.
    Lattice::NexaArgs checked(Application::arguments);  // So is a framework argument that needs a number.
    // A check that has asked the application to quit takes effect here, with its own exit code.
    if (Application::IsQuitting()) return Application::ExitCode();
    const std::string firstScene = content::FirstScene();
    if (!Scene::Exists(firstScene)) {
        Log::Error("There is no scene named \"{}\"; --help lists them", firstScene);
        return 1;
    }

    Application::HandleSignals();
    Log::Info("Cordon {}", Application::Version());
    // Both live until Run returns, which is after the frame loop has ended, and the sound goes
    // before the window.
    std::optional<Display> display;
    std::optional<AudioDevice> audio;
    // Either argument is enough to do without both window and sound.
    if (!Application::HasArgument("-batchmode") && !Application::HasArgument("-nographics")) {
        display.emplace(ConfiguredWindow());
        audio.emplace();
    }
    // Added before the first load, so that the first scene is logged too.
    Scene::loaded.Add([](const std::string& name) { Log::Info("Scene: {}", name); });
    Scene::Load(firstScene);
    FrameLoop::Run();
    return Application::ExitCode();
}

}  // namespace

int main(int count, char** arguments) {
    // Leaves out the program's own name.
    Application::arguments.assign(arguments + 1, arguments + count);
    try {
        return Run();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return 1;
    }
}
