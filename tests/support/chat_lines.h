/*
 * Reads the local chat window's labels into plain strings, so tests can compare chat without
 * handling interface objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "player/chat_manager.h"

/// What this peer's chat window shows.
inline std::vector<std::string> ChatLines() {
    std::vector<std::string> lines;
    for (const auto& label : ChatManager::singleton->chatWindow->GetAllInChildren<Label>())
        lines.push_back(label->text);
    return lines;
}
