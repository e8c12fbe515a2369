#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/texture.h"

struct OverlayVertex {
    /// Pixels from the bottom left of the screen.
    Vector2 position;
    Vector2 uv;
    Pixel color;
};

/// The flat picture over the view: triangles of either winding, drawn in the order they were added
/// and blended by straight alpha. Neighbours with the same texture and clip share a draw call.
class Overlay {
public:
    /// A run of triangles that are drawn alike.
    struct Batch {
        TexturePtr texture;
        std::optional<Rect> clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    void Clear();
    /// What is added from now on shows only inside `rect`, in pixels; nothing lifts the limit.
    void SetClip(std::optional<Rect> rect) { clip = rect; }

    /// Three vertices a triangle. Without a texture they show their colours alone. They are batched as they would be
    /// if each were added alone.
    void AddTriangles(const TexturePtr& texture, std::span<const OverlayVertex> corners);

    const std::vector<OverlayVertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    std::vector<OverlayVertex> vertices;
    std::vector<Batch> batches;
    std::optional<Rect> clip;
};
