#pragma once

#include <functional>
#include <memory>

#include "engine/render/image.h"

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    bool repeat = true;
    bool mipmaps = true;
    /// Off for hard-edged texels.
    bool smooth = true;
};

/// For icons, glyphs and other pictures that are drawn flat.
inline constexpr TextureOptions kFlatTexture{.repeat = false, .mipmaps = false};

/// An image that can be drawn. It may be made anywhere, also in a static and without a window: its
/// builder runs once, when the pixels are first needed.
class Texture {
public:
    using Builder = std::function<Image()>;

    static TexturePtr Make(Builder builder, TextureOptions options = {});
    static TexturePtr FromImage(Image image, TextureOptions options = {});

    Texture(Builder builder, TextureOptions options);

    /// Runs the builder if it has not run. Never empty.
    const Image& Pixels();
    const TextureOptions& Options() const { return options; }

    /// Changes a region, as a glyph atlas does. The overlay shows the change in the same frame;
    /// static meshes and particles keep the copy they took.
    void Write(const Image& patch, int x, int y);
    /// Counts the changes, so that the renderer knows when its copy is stale.
    unsigned Revision() const { return revision; }

private:
    Builder builder;
    TextureOptions options;
    Image image;
    unsigned revision = 1;
};
