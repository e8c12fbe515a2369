#pragma once

#include <map>
#include <string>

#include "engine/render/material.h"

class DataNode;

namespace content {

/// What a face is made of. Most textures are pale, so that one of them serves in any colour.
struct Surface {
    MaterialPtr material;
    /// How many metres its texture covers; 0 for a picture, which covers each face once.
    float metres = 0;
    float glow = 0;
};

using Surfaces = std::map<std::string, Surface, std::less<>>;

/// Brick, planks, rock and all else that repeats.
Surfaces TilingSurfaces();
/// The paintings of a file such as assets/maps/kit/pictures.toml.
Surfaces ReadPictures(const DataNode& file);

}  // namespace content
