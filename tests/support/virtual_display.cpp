/*
 * Runs an Xvfb server as a child process for the life of the object and drives it through xdotool,
 * with a new process for each command sent. The constructor blocks until the server's log yields
 * the display number, because the later commands are addressed to that name.
 */
#include "support/virtual_display.h"

#include <fmt/format.h>

#include <sstream>

#include "support/stepping.h"

VirtualDisplay::VirtualDisplay(const Files::Path& folder, int width, int height) {
    const Files::Path log = folder / "display.log";
    server = std::make_unique<Process>(Process::Options{
        .program = "Xvfb",
        .arguments = {"-displayfd", "1", "-noreset", "-screen", "0", fmt::format("{}x{}x24", width, height)},
        .output = log,
    });
    // The server picks a free number, and writes it on a line of its own once it is ready.
    const bool ready = WaitFor([&] {
        std::istringstream output(Files::Read(log).value_or(""));
        // getline reports end of file on a last line without a newline, so a number that is only
        // half written is skipped. Once "99" is followed by a newline, the name becomes ":99".
        for (std::string line; std::getline(output, line) && !output.eof();) {
            if (!line.empty() && line.find_first_not_of("0123456789") == line.npos) name = ":" + line;
        }
        return !name.empty();
    });
    if (!ready) throw std::runtime_error("Xvfb did not start: " + Files::Read(log).value_or(""));
}

VirtualDisplay::~VirtualDisplay() {
    server->Terminate();
    server->Wait();
}

std::map<std::string, std::string> VirtualDisplay::Environment() const {
    return {{"DISPLAY", name}, {"SDL_VIDEODRIVER", "x11"}, {"ALSOFT_DRIVERS", "null"}};
}

void VirtualDisplay::MoveMouse(int x, int y) const { Send({"mousemove", std::to_string(x), std::to_string(y)}); }

void VirtualDisplay::Click(int x, int y) const {
    MoveMouse(x, y);
    // Chaining the commands in one xdotool run keeps the hold at about 0.15 s, whatever it costs
    // to start a process.
    Send({"sleep", "0.15", "mousedown", "1", "sleep", "0.15", "mouseup", "1"});
}

void VirtualDisplay::Press(const std::string& key) const { Send({"key", "--delay", "150", key}); }

void VirtualDisplay::Type(const std::string& text) const { Send({"type", "--delay", "40", text}); }

void VirtualDisplay::Send(std::vector<std::string> command) const {
    Process tool({.program = "xdotool", .arguments = command, .environment = {{"DISPLAY", name}}});
    if (tool.Wait() != 0) throw std::runtime_error(fmt::format("xdotool {} failed", fmt::join(command, " ")));
}
