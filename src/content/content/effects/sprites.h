#pragma once

#include "engine/render/texture.h"

/// The pictures of particles and stains. All are white or grey, to be tinted.
namespace art::sprite {

/// A billow of smoke, lighter at the top.
TexturePtr Puff();
/// A tongue of flame with a bright core, pointing up.
TexturePtr Flame();
TexturePtr Star();
TexturePtr Ring();
TexturePtr Cross();
TexturePtr Swirl();
/// A hard-edged dot.
TexturePtr Drop();
/// A blot with droplets round it, in one of two shapes.
TexturePtr Splat(int shape);
/// A wide, blistered pool with a dark rim.
TexturePtr Pool();
TexturePtr BulletHole();

}  // namespace art::sprite
