#pragma once

#include <string_view>

#include "engine/platform/files.h"
#include "engine/render/texture.h"

namespace content {

/// A 16:9 view of the map, for its preview and its loading screen. It is read when it is first drawn.
TexturePtr MapPicture(std::string_view name);

/// Where scripts/map-pictures keeps that view.
Files::Path MapPictureFile(std::string_view name);

}  // namespace content
