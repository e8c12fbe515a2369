#pragma once

#include <optional>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/render/drawable.h"

/// Sun, sky and fog. Colours are given as they should look on screen. The defaults are a clear day.
struct AtmosphereSettings {
    /// Degrees above the horizon, and the bearing it stands in (0 is +Z, 90 is +X).
    float sunElevation = 42;
    float sunAzimuth = 215;
    Color sunColor{1.0f, 0.95f, 0.84f, 1};
    /// 0 for a place without sun, which also saves its shadows.
    float sunIntensity = 1.25f;
    /// Size of the disc in the sky; 0 hides it and its halo.
    float sunSize = 1;

    /// The light in the shade, from above and from below.
    Color skyLight{0.66f, 0.73f, 0.86f, 1};
    Color groundLight{0.52f, 0.48f, 0.44f, 1};
    /// The share of that light that reaches places which see no sky at all.
    float indoorLight = 0.25f;

    Color zenithColor{0.25f, 0.47f, 0.80f, 1};
    Color horizonColor{0.70f, 0.81f, 0.90f, 1};
    Color cloudColor{1, 1, 1, 1};
    /// Both 0 to 1.
    float cloudCover = 0.4f;
    float stars = 0;

    /// Also the colour of the sky at and below the horizon.
    Color fogColor{0.74f, 0.81f, 0.87f, 1};
    float fogStart = 25;
    float fogEnd = 220;
    /// How much the fog hides from `fogEnd` on. Below 1, far hills keep their outline.
    float fogOpacity = 0.92f;

    float exposure = 1;

    /// Where shadows, sky light and lamps are baked: the playable part of the level, up to its
    /// roofs. The smaller, the sharper. Unset, it is the box around all static meshes.
    std::optional<Bounds> bakedRegion{};
};

/// Gives the scene its sun, sky and fog while enabled. Everything may change from frame to frame,
/// but turning the sun draws the level's shadows again, and a new region or `indoorLight` bakes it again.
class Atmosphere : public Drawable {
public:
    Atmosphere() = default;
    explicit Atmosphere(AtmosphereSettings settings);

    AtmosphereSettings settings;

    bool Submit(DrawList& list) override;
};
