#pragma once

#include <string>
#include <string_view>

#include "framework/core/serialization/dictionary.h"

namespace Lattice::MasterServer {

/// The one rule for every text that a peer sets and other peers are shown: chat lines, names, and the properties of
/// lobbies, their members, rooms and requests for a game. Such a text may hold no control characters, line breaks or
/// direction overrides, which would let one peer write lines that seem to come from someone else; a name also holds
/// no character that shows nothing, so that it cannot pass for another.
namespace ShownTexts {

bool IsShowable(std::string_view text);
bool IsShowableName(std::string_view name);
/// A property, whose key others see beside its value. The values under the keys of names are held to the rule of
/// names, as the games list shows them as such.
bool IsShowable(std::string_view key, std::string_view value);
/// The key of the first property that may not be shown, or null when all may.
const std::string* FirstUnshowable(const StringDictionary& properties);

}  // namespace ShownTexts
}  // namespace Lattice::MasterServer
