/*
 * Gathers triangles into one vertex list, cut into batches of equal texture and clip.
 */
#include "engine/render/overlay.h"

void Overlay::Clear() {
    vertices.clear();
    batches.clear();
    clip.reset();
}

void Overlay::AddTriangles(const TexturePtr& texture, std::span<const OverlayVertex> corners) {
    // Only the last batch can grow, which keeps the order of the calls: textures A, B, A make
    // three batches.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) batches.push_back({texture, clip, vertices.size()});
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    batches.back().vertexCount += corners.size();
}

void Overlay::AddQuad(const TexturePtr& texture, const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c, const OverlayVertex& d) {
    // The two triangles share the diagonal from `a` to `c`, so the corners must run around the
    // quad.
    const OverlayVertex corners[] = {a, b, c, a, c, d};
    AddTriangles(texture, corners);
}
