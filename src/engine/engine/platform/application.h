#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"

/// What the process reports itself as: the setting "platform.kind".
enum class Platform { Desktop, Android, IPhone };

/// The running program.
class Application {
public:
    /// The command line, without the program's name.
    static inline std::vector<std::string> arguments;
    static bool HasArgument(std::string_view name);
    /// The word after `name`, if there is one.
    static std::optional<std::string> ArgumentValue(std::string_view name);

    /// False until a window is opened: no display, GL context, sound device, font, mesh or texture is touched then.
    static inline bool hasWindow = false;
    /// Frames a second that the loop keeps to; 0 or less for no limit.
    static inline int targetFrameRate = 60;

    static Platform CurrentPlatform();
    static bool IsPhone() { return CurrentPlatform() != Platform::Desktop; }
    /// Such as "1.0.0".
    static std::string Version();
    /// Whether any network interface is up; loopback counts.
    static bool HasNetwork();

    /// Ends the process at the end of the frame. The first code other than 0 is kept.
    static void Quit(int exitCode = 0);
    static bool IsQuitting();
    static int ExitCode();
    /// Makes SIGINT and SIGTERM an ordinary quit, and a write to a closed pipe an ordinary error.
    static void HandleSignals();

    /// The system sent the program to the background (true) or brought it back. Losing focus is not a pause.
    static inline Event<bool> paused;
};
