#pragma once

#include <map>
#include <span>

#include "content/maps/map_layout.h"
#include "engine/render/mesh.h"

class SceneObject;

namespace content {

/// Gathers faces and lamps into as few meshes as their surfaces allow.
class Scenery {
public:
    /// `colors` has one for each corner, or one for all.
    void AddFace(const Surface& surface, const Polygon& face, std::span<const Color> colors);
    void AddFace(const Surface& surface, const Polygon& face, Color color) { AddFace(surface, face, {&color, 1}); }
    /// Colours each corner as the finish is there.
    void AddFace(const Finish& finish, const Polygon& face, float shade = 1);
    void AddPiece(const Placement& placement);

    enum class Use {
        /// Part of the level, and of its baked light.
        Fixed,
        /// May be switched or moved; its lamps stay dark.
        Loose,
    };
    /// Makes children of `parent` that show it all, in the parent's space.
    void MoveInto(SceneObject& parent, Use use);

private:
    struct Lamp {
        Vector3 position;
        Color color;
        float range;
        float intensity;
    };
    /// A surface, and the `MeshRenderer::detailRadius` of its faces.
    using Batch = std::pair<const Surface*, float>;

    void AddPiece(const Piece& piece, const Matrix4& frame, std::optional<Color> tint, const Placement& placement);

    std::map<Batch, MeshData> meshes;
    std::vector<Lamp> lamps;
    std::vector<Piece::Source> sources;
    /// Of the piece that is being added.
    float detailRadius = 0;
};

}  // namespace content
