#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/color.h"

/// A colour as it is stored in an image: display values with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps each channel to 0..1.
    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Row 0 is the bottom one, like the screen's and like v = 0 of a texture.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    /// Calls `colorAt(u, v)` for the centre of every pixel, with both in 0..1.
    template <class Painter>
    static Image Paint(int width, int height, Painter&& colorAt) {
        Image image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.Set(x, y, colorAt((x + 0.5f) / width, (y + 0.5f) / height));
        return image;
    }

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return pixels.empty(); }

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color Get(int x, int y) const { return At(x, y).ToColor(); }
    void Set(int x, int y, Color color) { At(x, y) = Pixel::From(color); }
    Pixel* Data() { return pixels.data(); }
    const Pixel* Data() const { return pixels.data(); }

    /// Copies `source` with its bottom left corner at (x, y). What falls outside is left out.
    void Paste(const Image& source, int x, int y);
    /// Averages when it shrinks and interpolates when it grows.
    Image Resized(int newWidth, int newHeight) const;
    /// Creates missing folders. Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    /// The same, without alpha and much smaller.
    void SaveJpeg(const std::filesystem::path& file) const;
    /// Reads a PNG or a JPEG. Throws `std::runtime_error` when it cannot.
    static Image Load(const std::filesystem::path& file);

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
