#pragma once

#include <string_view>

#include "engine/platform/data_node.h"

/// The deployment settings: assets/settings.toml, overridden key by key by the file that CORDON_SETTINGS names, else
/// by cordon.toml in the working folder. A bad key or value throws a `DataError` that names its file and line.
namespace Settings {

/// Reads the files anew. The first `Get` does so by itself.
void Load();
/// The setting at a dotted key: `Settings::Get("game.version").Text()`.
const DataNode& Get(std::string_view key);
/// Overrides settings for this process, in the file's own form: "platform.kind = 'android'".
void Override(std::string_view toml);

}  // namespace Settings
