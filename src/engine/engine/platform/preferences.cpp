/*
 * Goes through the whole file for each operation: a getter parses it and picks one key, a setter
 * parses it, changes one key and replaces the file. Null stands for a missing key throughout,
 * which is how `Remove` shares the path of the setters.
 */
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/platform/files.h"

namespace Preferences {
namespace {

using Json = nlohmann::json;

Files::Path File() { return Files::InDataFolder("preferences.json"); }

/// Read each time: the store is tiny and rarely used, and another copy of the game may have changed it.
Json ReadAll() {
    // With exceptions off, text that does not parse gives a discarded value, which is not an
    // object.
    Json all = Json::parse(Files::Read(File()).value_or(""), nullptr, false);
    return all.is_object() ? std::move(all) : Json::object();
}

// A missing key is added as null, but only to the temporary copy.
Json Read(std::string_view key) { return ReadAll()[std::string(key)]; }

void Write(std::string_view key, Json value) {
    Json all = ReadAll();
    const auto known = all.find(std::string(key));
    // Storing what is already there, or removing an unknown key, leaves the file untouched.
    if (known == all.end() ? value.is_null() : *known == value) return;
    if (value.is_null()) {
        all.erase(std::string(key));
    } else {
        all[std::string(key)] = std::move(value);
    }
    // The handler replaces invalid UTF-8 in a value, where the default one would throw.
    Files::Replace(File(), all.dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

bool Has(std::string_view key) { return !Read(key).is_null(); }

int GetInt(std::string_view key, int fallback) {
    const Json value = Read(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

std::string GetText(std::string_view key, std::string_view fallback) {
    const Json value = Read(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Write(key, value); }
void SetText(std::string_view key, std::string_view value) { Write(key, value); }
void Remove(std::string_view key) { Write(key, nullptr); }

}  // namespace Preferences
