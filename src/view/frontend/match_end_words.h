#pragma once

#include <string>

#include "frontend/line.h"
#include "net/manager.h"

/// What the title tells a player whose match ended without their leaving it.
struct MatchEndWords {
    Line title;
    std::string message;
};

/// In the current language. `joinedLocally` adds what a player who joined a local game should check.
MatchEndWords WordsOfMatchEnd(const net::SessionEnd& end, bool joinedLocally);
