/*
 * Gives the texture a loader that owns the picture's path, so `name` need not outlive the call.
 */
#include "content/maps/map_picture.h"

#include <fmt/format.h>

namespace content {

Files::Path MapPictureFile(std::string_view name) { return Files::Asset(fmt::format("maps/pictures/{}.jpg", name)); }

TexturePtr MapPicture(std::string_view name) {
    return Texture::Make([file = MapPictureFile(name)] { return Image::Load(file); }, {.repeat = false});
}

}  // namespace content
