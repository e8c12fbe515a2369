/*
 * Answers questions about the running process from its arguments, settings and network interfaces,
 * and holds the request to quit. Quitting is only a flag, set by Quit or a signal and read through
 * IsQuitting.
 */
#include "engine/platform/application.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <atomic>
#include <csignal>

#include "engine/platform/settings.h"

namespace {

// Atomic because a signal handler sets it, at whatever point the program happens to be.
std::atomic<bool> quitting = false;
int firstExitCode = 0;

}  // namespace

bool Application::HasArgument(std::string_view name) { return std::ranges::find(arguments, name) != arguments.end(); }

std::optional<std::string> Application::ArgumentValue(std::string_view name) {
    const auto found = std::ranges::find(arguments, name);
    // The distance to the end is 0 when the name is absent and 1 when it is the last word; neither
    // leaves a value to return.
    if (arguments.end() - found < 2) return std::nullopt;
    return *(found + 1);
}

Platform Application::CurrentPlatform() {
    // Choice returns a position in this list, so its order must match that of the enum.
    return static_cast<Platform>(Settings::Get("platform.kind").Choice({"desktop", "android", "iphone"}));
}

std::string Application::Version() { return Settings::Get("game.version").Text(); }

bool Application::HasNetwork() {
    ifaddrs* interfaces = nullptr;
    // Where the list cannot be had, trying to connect is the better judge.
    if (getifaddrs(&interfaces) != 0) return true;
    bool anyUp = false;
    for (const ifaddrs* each = interfaces; each != nullptr; each = each->ifa_next)
        anyUp |= (each->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return anyUp;
}

void Application::Quit(int exitCode) {
    if (firstExitCode == 0) firstExitCode = exitCode;
    quitting = true;
}

bool Application::IsQuitting() { return quitting; }

int Application::ExitCode() { return firstExitCode; }

void Application::HandleSignals() {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { quitting = true; });
    std::signal(SIGPIPE, SIG_IGN);
}
