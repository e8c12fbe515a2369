/*
 * Gathers the faces, lamps and plumes of a map or a single piece, then turns them into scene
 * objects. Faces are added to one mesh for each pair of surface and detail radius, so many pieces
 * share a renderer. A piece is walked recursively, with frames and tints handed down to the pieces
 * it uses. `MoveInto` comes last: it empties what was gathered, and it still reads the surfaces,
 * which must live until then.
 */
#include "content/maps/scenery.h"

#include "content/maps/kit/chance.h"
#include "content/maps/kit/kit.h"
#include "content/maps/kit/shapes.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

/// Pieces up to each radius count as having the one beside it, when the renderer leaves out what is small and far.
constexpr std::pair<float, float> kDetailRadii[] = {{0.8f, 0.14f}, {1.6f, 0.24f}, {3, 0.4f}};
/// Copies of a piece differ in brightness by this much.
constexpr float kWeathering = 0.12f;

/// A picture fills the rectangle around the face; what repeats is laid level on walls, and northwards on floors.
std::vector<Vector2> TextureCoordinates(const Surface& surface, const Polygon& face, Vector3 normal) {
    // Fits a picture to the four corners in their order, so the face has to start at the picture's
    // (0, 0) corner. With another number of corners it falls through and repeats every metre.
    if (surface.metres == 0 && face.size() == 4) return {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Within about 21 degrees of level, floor or ceiling. Steeper faces have a normal far enough
    // from vertical for the cross product below to give a direction.
    const bool isFloor = std::abs(normal.y) > 0.93f;
    const Vector3 right = isFloor ? kRight : Normalized(Cross(normal, kUp));
    const Vector3 up = isFloor ? kForward : Cross(right, normal);
    const float metres = surface.metres > 0 ? surface.metres : 1;

    std::vector<Vector2> coordinates;
    for (const Vector3& point : face) coordinates.push_back(Vector2(Dot(point, right), Dot(point, up)) / metres);
    // Small numbers keep their precision in the renderer.
    const Vector2 whole = glm::floor(coordinates.front());
    // Shifts the whole face by whole repeats, which leaves a repeating texture looking the same:
    // 103.4 and 104.9 become 0.4 and 1.9.
    for (Vector2& coordinate : coordinates) coordinate -= whole;
    return coordinates;
}

// Takes one colour for the whole face or one for each corner, and at least one. `projection`
// steers the texture alone, and `kZero` means the face's own normal; lighting uses the real
// normal.
void Append(MeshData& mesh, const Surface& surface, const Polygon& face, std::span<const Color> colors,
            Vector3 projection) {
    const Vector3 normal = NormalOf(face);
    // A face without area has no direction to light or texture it by.
    if (normal == kZero) return;
    const auto coordinates = TextureCoordinates(surface, face, projection == kZero ? normal : projection);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t i = 0; i < face.size(); ++i) {
        mesh.vertices.push_back({.position = face[i],
                                 .normal = normal,
                                 .uv = coordinates[i],
                                 .color = colors[i % colors.size()],
                                 .glow = surface.glow});
        // Fans out from the first corner, so faces must be convex: four corners give the triangles
        // 0, 1, 2 and 0, 2, 3.
        if (i >= 2) mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
    }
}

}  // namespace

void Scenery::AddFace(const Surface& surface, const Polygon& face, std::span<const Color> colors) {
    // Uneven ground is textured from above, so that its faces join.
    const bool isGround = colors.size() > 1 && NormalOf(face).y > 0.7f;
    // The key is the surface's address, so equal surfaces share a mesh only if they are the same
    // object.
    Append(meshes[{&surface, detailRadius}], surface, face, colors, isGround ? kUp : kZero);
}

void Scenery::AddFace(const Finish& finish, const Polygon& face, float shade) {
    std::vector<Color> colors;
    // The colour is taken at each corner's place, so it can vary across the face.
    for (const Vector3& point : face) colors.push_back(finish.At(point).Shaded(shade));
    AddFace(*finish.surface, face, colors);
}

void Scenery::AddPiece(const Placement& placement) {
    const Piece& piece = *placement.piece;
    const bool isSmall = piece.texts.empty() && !placement.isStructure && !piece.seen.Empty();
    // The first radius that fits wins, because `detailRadius` is no longer 0 afterwards: a piece
    // of radius 1.2 gets 0.24, and one above 3 keeps 0.
    for (const auto& [radius, counted] : kDetailRadii) {
        if (isSmall && detailRadius == 0 && piece.seen.Transformed(placement.frame).Radius() <= radius)
            detailRadius = counted;
    }
    AddPiece(piece, placement.frame, placement.tint, placement);
    // The value held for the piece and all it uses; left set, it would put later faces into the
    // wrong mesh.
    detailRadius = 0;
}

void Scenery::AddPiece(const Piece& piece, const Matrix4& frame, std::optional<Color> tint,
                       const Placement& placement) {
    // The seed comes from the place in steps of a quarter metre, so a piece looks the same each
    // time the map is built.
    const glm::ivec3 spot(Vector3(frame[3]) * 4.f);
    const std::uint32_t seed = Scramble(spot.x, spot.y, spot.z);
    // The brightness factor is 0.94 for a roll of 0 and 1.06 for a roll of 1. A tint that was
    // given is not varied.
    if (!tint && !piece.tints.empty())
        tint = PickOne(piece.tints, seed).Shaded(1 + kWeathering * (Roll(seed, 1) - 0.5f));
    const Color shown = tint.value_or(kWhite);
    const auto surfaceOf = [&](const Surface* own) { return own ? own : placement.wall; };

    for (const auto& [surface, paint, polygons] : piece.faces) {
        // A face with no surface of its own takes the placement's wall, and is left out if there
        // is none.
        if (!surfaceOf(surface)) continue;
        for (const Polygon& polygon : polygons)
            AddFace(*surfaceOf(surface), Transformed(polygon, frame), paint.With(shown));
    }
    for (const Piece::Text& text : piece.texts) {
        const Vector2 room(Length(Vector3(text.frame[0])), Length(Vector3(text.frame[1])));
        // Lettering is laid out in metres within `room`, while the text's frame already stretches
        // by that size. Dividing by it keeps letters undistorted: on a sign 3 m wide, x is divided
        // by 3 and then multiplied by 3.
        const Matrix4 place = frame * text.frame * Frame(kZero, kNoRotation, Vector3(1.f / room, 1));
        for (const Polygon& stroke : Kit::Shared().Lettering(text.words.empty() ? placement.words : text.words, room)) {
            if (surfaceOf(text.surface))
                AddFace(*surfaceOf(text.surface), Transformed(stroke, place), text.paint.With(shown));
        }
    }
    for (const Piece::Lamp& lamp : piece.lamps) {
        lamps.push_back({frame * Vector4(lamp.position, 1), lamp.paint.With(shown), lamp.range, lamp.intensity});
    }
    for (const auto& [plume, position, size] : piece.sources) {
        // Scaled by the length of the up axis, which leaning leaves alone: a size of 0.5 at scale
        // 2 becomes 1.
        sources.push_back({plume, frame * Vector4(position, 1), size * Length(Vector3(frame[1]))});
    }
    // A used piece's own tint wins over the one handed down, which may have been picked above.
    // With neither, the used piece picks for itself.
    for (const Piece::Use& use : piece.uses)
        AddPiece(*use.piece, frame * use.frame, use.tint ? use.tint : tint, placement);
}

void Scenery::MoveInto(SceneObject& parent, Use use) {
    for (auto& [batch, data] : std::exchange(meshes, {})) {
        auto& renderer =
            parent.AddChild("Mesh").Add<MeshRenderer>(Mesh::FromData(std::move(data)), batch.first->material);
        renderer.isStatic = use == Use::Fixed;
        renderer.detailRadius = batch.second;
        // See-through surfaces cast no shadow.
        renderer.castShadows = batch.first->material->blend != Blend::Alpha;
    }
    for (const auto& [plume, position, size] : std::exchange(sources, {}))
        AddPlume(parent.AddChild("Plume", position), plume, size);
    for (const Lamp& lamp : std::exchange(lamps, {})) {
        // Loose pieces get no lights, but their lamps have already been taken out and are dropped.
        if (use == Use::Loose) break;
        auto& light = parent.AddChild("Lamp", lamp.position).Add<Light>();
        light.color = lamp.color;
        light.range = lamp.range;
        light.intensity = lamp.intensity;
        light.isStatic = true;
    }
}

}  // namespace content
