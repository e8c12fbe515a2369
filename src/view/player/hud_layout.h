#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

/// Where the touch buttons are: the content of the layout file.
struct HUD {
    /// The buttons in their order, by the names that the file's keys begin with.
    static constexpr std::array<const char*, 8> kButtons{"fire1",   "fire2",    "aim",       "reload",
                                                         "grenade", "obstacle", "switchGun", "replaceGun"};

    /// In pixels.
    std::array<Vector3, kButtons.size()> positions;
    std::array<Vector3, kButtons.size()> scales;
    int currentResolutionWidth = 960;
    int currentResolutionHeight = 640;

    std::string ToJson() const;
    /// Nothing for a text that is not a whole layout, or in which a button is off the screen or has no usable size.
    static std::optional<HUD> FromJson(std::string_view text);
};
