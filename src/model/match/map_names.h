#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

/// The maps by their index. Each is the name of a scene and of a file in assets/maps.
inline constexpr std::array<std::string_view, 17> kMapNames{
    "Isolated", "Cache",  "SandStorm", "Village", "DeadBlock", "Bunker", "Peak",        "Metro",  "Parking",
    "Forest",   "Office", "Facility",  "Cliff",   "Ruins",     "Cave",   "CoastalTown", "Ancient"};

/// -1 for a name that is no map's.
constexpr int MapIndexOf(std::string_view name) {
    const auto found = std::ranges::find(kMapNames, name);
    return found == kMapNames.end() ? -1 : static_cast<int>(found - kMapNames.begin());
}

/// The first map for an index that is no map's.
inline std::string MapNameAt(int index) {
    const bool known = index >= 0 && static_cast<std::size_t>(index) < kMapNames.size();
    return std::string(kMapNames[known ? index : 0]);
}
