#pragma once

#include "content/art/mesh_builder.h"
#include "engine/render/material.h"

namespace art {

// The patterns that a body's material lays over its paints. Paints without a `pattern` stay plain.

MaterialPtr Camouflage();
/// Dirt and spattered blood.
MaterialPtr Filth();

/// A paint that shows the body's pattern; a higher `fineness` makes the pattern smaller.
constexpr Paint Patterned(std::uint32_t rgb, float fineness = 1) {
    return {.rgb = rgb, .grain = 0.03f, .pattern = fineness};
}

}  // namespace art
