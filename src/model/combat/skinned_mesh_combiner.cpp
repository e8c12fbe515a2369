/*
 * Joins the skinned meshes below an object into one mesh with one material. `OnStart` records a
 * piece for each renderer, removes that renderer and binds the result to the joined list of bones.
 * Packing and merging must see the same pieces in the same order, because a piece's index alone
 * decides its atlas cell. Both get their own copy of the list, so neither depends on the locals of
 * `OnStart`.
 */
#include "combat/skinned_mesh_combiner.h"

#include "engine/render/mesh_renderer.h"

namespace {

constexpr int kAtlasSide = 128;

struct Piece {
    MeshPtr mesh;
    TexturePtr texture;
    // Leads from the piece's own space into that of the object that carries the combined mesh.
    Matrix4 toCombined;
    // Where the piece's bones begin in the joined list: after pieces with 20 and 30 bones, the
    // third starts at 50.
    std::size_t firstBone;
};

/// The atlas is a square grid with a cell for each piece.
int CellsPerSide(const std::vector<Piece>& pieces) { return CeilToInt(std::sqrt(static_cast<float>(pieces.size()))); }

Image PackTextures(const std::vector<Piece>& pieces) {
    Image atlas(kAtlasSide, kAtlasSide, kWhite);
    // Five pieces need 3 cells a side, each 128 / 3 = 42 pixels wide; the 2 pixels left over at
    // the edges stay white.
    const int cells = CellsPerSide(pieces), side = kAtlasSide / cells;
    for (int i = 0; i < std::ssize(pieces); ++i) {
        // A piece without a texture keeps its white cell, so the cells of the others do not shift.
        if (pieces[i].texture)
            atlas.Paste(pieces[i].texture->Pixels().Resized(side, side), i % cells * side, i / cells * side);
    }
    return atlas;
}

MeshData MergeMeshes(const std::vector<Piece>& pieces) {
    MeshData merged;
    const int cells = CellsPerSide(pieces);
    // Derived from whole pixels, 42 / 128 rather than 1 / 3, to match where `PackTextures` pastes.
    const float cellSize = static_cast<float>(kAtlasSide / cells) / kAtlasSide;
    for (int i = 0; i < std::ssize(pieces); ++i) {
        const Piece& piece = pieces[i];
        const auto firstVertex = static_cast<std::uint32_t>(merged.vertices.size());
        // Indices count from the piece's own first vertex and are shifted past those already
        // merged; hence `firstVertex` is read before this piece's vertices are added.
        for (const std::uint32_t index : piece.mesh->Data().indices) merged.indices.push_back(firstVertex + index);
        for (Vertex vertex : piece.mesh->Data().vertices) {
            vertex.position = piece.toCombined * Vector4(vertex.position, 1);
            // The 0 keeps the translation out, which may move positions but not directions.
            vertex.normal = Normalized(Vector3(piece.toCombined * Vector4(vertex.normal, 0)));
            // In a grid of 3, piece 4 has column 1 and row 1, so a u of 0.5 becomes 1.5 * 42 /
            // 128, about 0.49. The clamp keeps coordinates outside 0 to 1 from reaching into a
            // neighbour's cell.
            vertex.uv = (Vector2(i % cells, i / cells) + glm::clamp(vertex.uv, 0.0f, 1.0f)) * cellSize;
            // The sum is stored in a byte, so the joined list may hold at most 256 bones.
            vertex.bone = static_cast<std::uint8_t>(vertex.bone + piece.firstBone);
            merged.vertices.push_back(vertex);
        }
    }
    return merged;
}

}  // namespace

void SkinnedMeshCombiner::OnStart() {
    std::vector<Piece> pieces;
    std::vector<Ref<SceneObject>> bones;
    for (const auto& skin : Object().GetAllInChildren<SkinnedMeshRenderer>()) {
        // `bones.size()` is read before this skin's bones are appended, which makes it the piece's
        // offset.
        pieces.push_back({skin->mesh, skin->material ? skin->material->texture : nullptr,
                          glm::inverse(Object().Matrix()) * skin->Object().Matrix(), bones.size()});
        bones.insert(bones.end(), skin->bones.begin(), skin->bones.end());
        skin->Remove();  // Not its object, which may be this one or carry bones.
    }
    if (pieces.empty()) return;

    const auto atlas = Texture::Make([pieces] { return PackTextures(pieces); });
    Object()
        .Add<SkinnedMeshRenderer>(Mesh::Make([pieces] { return MergeMeshes(pieces); }),
                                  Material::Make({.texture = atlas}))
        .Bind(bones);
}
