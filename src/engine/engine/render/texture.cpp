#include "engine/render/texture.h"

#include <utility>

TexturePtr Texture::Make(Builder builder, TextureOptions options) {
    return std::make_shared<Texture>(std::move(builder), options);
}

TexturePtr Texture::FromImage(Image image, TextureOptions options) {
    TexturePtr texture = Make({}, options);
    texture->image = std::move(image);
    return texture;
}

Texture::Texture(Builder builder, TextureOptions options) : builder(std::move(builder)), options(options) {}

const Image& Texture::Pixels() {
    // Taken first, so that a builder that throws does so once and not in every frame.
    if (const Builder build = std::exchange(builder, {})) image = build();
    if (image.Empty()) image = Image(1, 1, kClear);
    return image;
}

void Texture::Write(const Image& patch, int x, int y) {
    Pixels();
    image.Paste(patch, x, y);
    ++revision;
}
