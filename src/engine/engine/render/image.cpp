/*
 * Converts between stored bytes and float colours, and resizes, pastes, loads and saves pictures.
 * Resizing runs through `Paint` and averages colours weighted by alpha. Files hold their top row
 * first while row 0 here is the bottom one, so both loading and saving ask stb to flip.
 */
#include "engine/render/image.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <memory>

#include "engine/math/vector.h"

namespace {

/// With the colour weighted by alpha, so that invisible pixels do not tint their neighbours.
Vector4 Weighted(Pixel pixel) {
    const Color color = pixel.ToColor();
    // The small addition keeps the sum of weights above zero, so an area that is wholly
    // transparent can still be divided by it.
    const float weight = color.a + 1e-4f;
    return Vector4(color.r, color.g, color.b, 1) * weight;
}

}  // namespace

Pixel Pixel::From(Color color) {
    // Adding a half rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128, while 1 gives 255.5, which
    // is cut to 255 and does not overflow.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Pixel::ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

// Negative sides count as 0. The pixel count has to use the clamped members, hence `this->`, and
// they must stay declared before `pixels` to be set first.
Image::Image(int width, int height, Color fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, Pixel::From(fill)) {}

void Image::Paste(const Image& source, int x, int y) {
    // The bounds clip on both sides: with x = -2 the first two columns of the source are skipped.
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row)
        for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column)
            At(x + column, y + row) = source.At(column, row);
}

Image Image::Resized(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    // Without a source pixel there is nothing to clamp to below, so the result is just
    // transparent.
    if (Empty()) return {newWidth, newHeight};
    // A box filter at least one source pixel wide does both jobs.
    const Vector2 reach{std::max(1.f, 1.f * width / newWidth) / 2, std::max(1.f, 1.f * height / newHeight) / 2};
    // From 8 pixels to 2 the reach is 2, and each new pixel averages four. When growing it is 0.5,
    // so the box straddles two neighbours and blends them by its position.
    return Paint(newWidth, newHeight, [&](float u, float v) {
        const Vector2 low = Vector2(u * width, v * height) - reach, high = low + reach * 2.f;
        Vector4 sum{0};
        for (int y = FloorToInt(low.y); y < high.y; ++y) {
            for (int x = FloorToInt(low.x); x < high.x; ++x) {
                // The share of this source pixel that lies in the box. Beyond the edge the overlap
                // still counts, but the colour comes from the nearest edge pixel.
                const Vector2 overlap = glm::min(high, Vector2(x + 1, y + 1)) - glm::max(low, Vector2(x, y));
                sum += Weighted(At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1))) * overlap.x * overlap.y;
            }
        }
        // Dividing by the summed weights undoes the weighting of the colour. Alpha is divided by
        // the box's area instead, which makes it a plain average.
        return Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (4 * reach.x * reach.y)};
    });
}

void Image::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    stbi_flip_vertically_on_write(1);
    if (Empty() || !stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4))
        throw std::runtime_error(fmt::format("{} could not be written", file.string()));
}

void Image::SaveJpeg(const std::filesystem::path& file) const {
    constexpr int kQuality = 82;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    stbi_flip_vertically_on_write(1);
    if (Empty() || !stbi_write_jpg(file.c_str(), width, height, 4, pixels.data(), kQuality))
        throw std::runtime_error(fmt::format("{} could not be written", file.string()));
}

Image Image::Load(const std::filesystem::path& file) {
    int width = 0, height = 0;
    stbi_set_flip_vertically_on_load(1);
    // Four channels are requested whatever the file has, so the bytes match the layout of `Pixel`
    // and can be copied whole.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(file.c_str(), &width, &height, nullptr, 4), stbi_image_free);
    if (!bytes) throw std::runtime_error(fmt::format("{} could not be read: {}", file.string(), stbi_failure_reason()));
    Image image(width, height);
    std::memcpy(static_cast<void*>(image.Data()), bytes.get(), image.pixels.size() * sizeof(Pixel));
    return image;
}
