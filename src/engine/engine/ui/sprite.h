#pragma once

#include <memory>

class Texture;
class VectorArt;

/// What a `Picture` shows: a texture, a vector drawing, or nothing.
struct Sprite {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<const VectorArt> art;

    Sprite() = default;
    Sprite(std::shared_ptr<Texture> picture) : texture(std::move(picture)) {}
    Sprite(std::shared_ptr<const VectorArt> drawing) : art(std::move(drawing)) {}

    explicit operator bool() const { return texture || art; }
    bool operator==(const Sprite&) const = default;
};
