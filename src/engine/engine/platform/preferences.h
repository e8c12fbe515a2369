#pragma once

#include <string>
#include <string_view>

/// The player's small key-value store, "preferences.json" in the data folder. Each change is saved at once.
/// A damaged file counts as empty, and a value of another type as missing.
namespace Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetText(std::string_view key, std::string_view value);
void Remove(std::string_view key);

}  // namespace Preferences
