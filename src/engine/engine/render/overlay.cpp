#include "engine/render/overlay.h"

namespace {

/// The uv by which overlay.frag knows a plain triangle among textured ones.
constexpr Vector2 kNoTexture{-1000, 0};
/// In pixels. Up to this, passing through the textured shader costs less than a draw call of its own.
constexpr float kSmallArea = 20'000;

bool IsSmall(std::span<const OverlayVertex> corners) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vector2 a = corners[i + 1].position - corners[i].position,
                      b = corners[i + 2].position - corners[i].position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area <= kSmallArea;
}

}  // namespace

void Overlay::Clear() {
    vertices.clear();
    batches.clear();
    clip.reset();
}

void Overlay::AddTriangles(const TexturePtr& texture, std::span<const OverlayVertex> corners) {
    const std::size_t base = vertices.size(), whole = corners.size() - corners.size() % 3;
    for (std::size_t first = 0; first < whole; first += 3) {
        // Once the last batch is of this look, all the rest join it.
        if (!batches.empty() && batches.back().texture == texture && batches.back().clip == clip) {
            batches.back().vertexCount += whole - first;
            break;
        }
        const bool joins =
            !batches.empty() && batches.back().clip == clip && !texture && IsSmall(corners.subspan(first, 3));
        if (!joins) batches.push_back({texture, clip, base + first});
        batches.back().vertexCount += 3;
    }
    vertices.insert(vertices.end(), corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(whole));
    if (!texture) {
        for (std::size_t i = base; i < vertices.size(); ++i) vertices[i].uv = kNoTexture;
    }
}
