/*
 * Searches the command line for names and the values after them, and reads whole numbers from
 * those values.
 */
#include "framework/core/nexa_args.h"

#include "engine/platform/application.h"
#include "framework/core/text_rules.h"

namespace Lattice::MasterServer {

bool NexaArgs::IsProvided(std::string_view argName) const {
    return std::ranges::find(elements, argName) != elements.end();
}

std::optional<std::string> NexaArgs::ExtractValue(std::string_view argName) const {
    auto position = std::ranges::find(elements, argName);
    // The increment runs only when the name was found; a name at the very end has no value.
    if (position == elements.end() || ++position == elements.end()) return std::nullopt;
    return *position;
}

int NexaArgs::ExtractValueInt(std::string_view argName, int defaultValue) const {
    const auto text = ExtractValue(argName);
    if (!text) return defaultValue;
    if (const auto value = TextRules::ParseInt(*text)) return *value;
    // Several components read the same argument; the first to find it wrong says so.
    if (!Application::IsQuitting()) {
        Log::Error("{} needs a whole number, not \"{}\"", argName, *text);
        Application::Quit(1);
    }
    // Also returned for a bad number, so the caller can go on while the process quits.
    return defaultValue;
}

}  // namespace Lattice::MasterServer
