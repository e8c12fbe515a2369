#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/process.h"

/// An X server without a screen, and real key and mouse events sent to it. Pixels count from the top left.
class VirtualDisplay {
public:
    /// Its log goes into `folder`.
    VirtualDisplay(const Files::Path& folder, int width, int height);
    ~VirtualDisplay();

    /// What a `Program` needs in order to open its window here, without sound.
    std::map<std::string, std::string> Environment() const;

    void MoveMouse(int x, int y) const;
    /// Holds the button long enough for a slow frame to see it.
    void Click(int x, int y) const;
    /// `key` is an X key name: "Escape", "Return", "w".
    void Press(const std::string& key) const;
    void Type(const std::string& text) const;
    /// Any other xdotool command: {"keydown", "w"}. Throws when it fails.
    void Send(std::vector<std::string> command) const;

private:
    std::unique_ptr<Process> server;
    std::string name;
};
