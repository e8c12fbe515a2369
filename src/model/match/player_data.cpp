/*
 * Turns a player's saved data into the text of a file and back: JSON wrapped in Base64. Writing
 * and reading both walk the same list of keys, so they cannot drift apart. Reading gives either a
 * complete record or nothing.
 */
#include "match/player_data.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/math/scalar.h"
#include "framework/core/security/crypto.h"

namespace {

using Json = nlohmann::ordered_json;

/// Visits each key with its member, in the file's order.
template <class Data, class Visitor>
void ForEachKey(Data& data, Visitor visit) {
    // These names are the file format. Renaming one would make existing files lose that value, as
    // an unknown key is ignored and a missing one keeps its default.
    visit("playerNameD", data.playerNameD);
    visit("playerLevelRamdomD", data.playerLevelRamdomD);
    visit("playerLevelCorrectD", data.playerLevelCorrectD);
    visit("playerExpRandomD", data.playerExpRandomD);
    visit("playerExpCorrectD", data.playerExpCorrectD);
    visit("autoFireD", data.autoFireD);
    visit("soundD", data.soundD);
    visit("showFpsD", data.showFpsD);
    visit("bloodyD", data.bloodyD);
    visit("blockChatD", data.blockChatD);
    visit("graphicsLevelD", data.graphicsLevelD);
    visit("sensitivityD", data.sensitivityD);
    visit("maxFpsValueD", data.maxFpsValueD);
    visit("alreadySetMaxFpsD", data.alreadySetMaxFpsD);
    visit("languageD", data.languageD);
    visit("roundTypeD", data.roundTypeD);
    visit("humanSkinD", data.humanSkinD);
    visit("equipmentD", data.equipmentD);
    visit("dataHashD", data.dataHashD);
}

template <class T>
bool ReadValue(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        // A null string counts as absent and leaves the default in place.
        if (json.is_null()) return true;
        if (!json.is_string()) return false;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
    } else {
        using Limits = std::numeric_limits<T>;
        // The range is checked as a double before converting: for an `int`, 3000000000 is refused
        // instead of wrapping. A fraction within range passes and is cut, so 2.7 is read as 2.
        if (!json.is_number() || json.get<double>() < Limits::lowest() || json.get<double>() > Limits::max()) {
            return false;
        }
    }
    value = json.get<T>();
    return true;
}

}  // namespace

std::string PlayerData::Encode() const {
    Json json;
    ForEachKey(*this, [&json](const char* key, const auto& value) {
        if constexpr (std::is_same_v<decltype(value), const float&>) {
            // By way of its text, or 0.1 would be written with seventeen digits.
            json[key] = Json::parse(FloatToText(value));
        } else {
            json[key] = value;
        }
    });
    // A name may hold bytes that are not valid UTF-8. They are replaced, where the default handler
    // would throw and nothing could be saved.
    const std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    return Lattice::Crypto::ToBase64(Lattice::Bytes(text.begin(), text.end()));
}

// Trailing blanks and line breaks are cut before decoding. In a file of nothing else the search
// finds no position, the length wraps to 0, and the empty text is turned down further on.
std::optional<PlayerData> PlayerData::Decode(std::string_view file) {
    // An editor may have added a line break.
    const auto bytes = Lattice::Crypto::FromBase64(file.substr(0, file.find_last_not_of(" \r\n") + 1));
    if (!bytes) return std::nullopt;
    // Without exceptions, broken JSON comes back as a discarded value, which is not an object and
    // so fails the next check.
    const Json json = Json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;

    PlayerData data;
    bool valid = true;
    ForEachKey(data, [&](const char* key, auto& value) {
        // A key that is absent is no error, so files that lack some keys still load. `ReadValue`
        // stands before `valid` so that the remaining values are read even after one has failed.
        if (const auto entry = json.find(key); entry != json.end()) valid = ReadValue(*entry, value) && valid;
    });
    // One value of the wrong type or range rejects the whole file.
    return valid ? std::optional(data) : std::nullopt;
}
