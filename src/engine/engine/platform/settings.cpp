/*
 * Holds one tree of settings, loaded at the first use by `Get` or `Override`. `Load` lays at most
 * one other file over the asset and checks the ports of the merged result.
 */
#include "engine/platform/settings.h"

#include <cstdlib>
#include <optional>

namespace Settings {
namespace {

std::optional<DataNode> loaded;

DataNode& All() {
    if (!loaded) Load();
    return *loaded;
}

/// Ports are checked on loading, so that a bad one stops the program at once and not when a match is hosted.
void CheckPorts(const DataNode& table) {
    for (const DataNode& entry : table.Items()) {
        const auto kind = entry.GetKind();
        if (kind == DataNode::Kind::Table || kind == DataNode::Kind::List) CheckPorts(entry);
        if (kind == DataNode::Kind::Integer && (entry.Key().ends_with("port") || entry.Key().ends_with("Port"))) {
            // Called for its range check alone; the number is not used.
            entry.Int(0, 65535);
        }
    }
}

}  // namespace

void Load() {
    DataNode all = DataNode::Load(Files::Asset("settings.toml"));
    const char* named = std::getenv("CORDON_SETTINGS");
    if (named != nullptr && *named != '\0') {
        all.Override(DataNode::Load(named));
    } else if (std::filesystem::exists("cordon.toml")) {
        all.Override(DataNode::Load("cordon.toml"));
    }
    CheckPorts(all);
    // Comes last, so a failed load keeps the former settings. A successful one drops earlier calls
    // of `Override`, and references that `Get` returned before must not be used after it.
    loaded = std::move(all);
}

const DataNode& Get(std::string_view key) {
    const DataNode* node = &All();
    // For "a.b.c" this steps into "a", then "b", and leaves "c" for the last look-up.
    for (auto dot = key.find('.'); dot != key.npos; dot = key.find('.')) {
        node = &(*node)[key.substr(0, dot)];
        key.remove_prefix(dot + 1);
    }
    return (*node)[key];
}

void Override(std::string_view toml) { All().Override(DataNode::Parse(toml, "override")); }

}  // namespace Settings
