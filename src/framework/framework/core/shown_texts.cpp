/*
 * Applies the character checks of TextRules to single texts and to whole property lists, where the
 * key decides which check its value gets.
 */
#include "framework/core/shown_texts.h"

#include <algorithm>

#include "framework/core/nexa_dict_keys.h"
#include "framework/core/text_rules.h"

namespace Lattice::MasterServer::ShownTexts {

bool IsShowable(std::string_view text) { return !TextRules::HasControlCharacters(text); }

bool IsShowableName(std::string_view name) { return !TextRules::HasInvisibleCharacters(name); }

bool IsShowable(std::string_view key, std::string_view value) {
    const bool isName = key == NexaDictKeys::LobbyName || key == NexaDictKeys::RoomName;
    // The key itself is held to the looser rule, even where its value is a name.
    return IsShowable(key) && (isName ? IsShowableName(value) : IsShowable(value));
}

const std::string* FirstUnshowable(const StringDictionary& properties) {
    const auto found =
        std::ranges::find_if(properties, [](const auto& entry) { return !IsShowable(entry.first, entry.second); });
    // Points into the caller's dictionary, so it is valid only as long as that entry.
    return found == properties.end() ? nullptr : &found->first;
}

}  // namespace Lattice::MasterServer::ShownTexts
