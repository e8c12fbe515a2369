#pragma once

#include <string>

#include "engine/math/color.h"
#include "framework/core/lattice.h"

namespace Lattice::Utils {

struct LxHelper {
    /// From the first six characters, "RRGGBB". Throws when they are no number.
    static Color HexToColor(const std::string& hex) {
        constexpr int kDigits = 6;
        constexpr int kBase = 16;
        return Color::Hex(static_cast<std::uint32_t>(std::stoul(hex.substr(0, kDigits), nullptr, kBase)));
    }
};

}  // namespace Lattice::Utils
