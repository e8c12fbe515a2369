/*
 * Supplies shapes that several props share: a striped warning band, a fading curtain of light with
 * its material, and a ring of dashes. They are added to the caller's mesh builder and so end up in
 * its mesh.
 */
#include "content/props/prop_parts.h"

namespace art {

namespace {

// Counts the angle in whole turns from +Z about the vertical: 0.25 is 90 degrees, and 1 is back at
// the start.
Vector3 Round(float turns, float radius) { return Euler(0, 360 * turns, 0) * kForward * radius; }

}  // namespace

void HazardBand(MeshBuilder& mesh, Vector3 center, Vector3 size) {
    mesh.With(kWarningYellow).Box(center, size);
    mesh.With(kWarningBlack);
    // A stripe and its gap together are about twice as long as the band is high: 4 by 0.5 gives
    // four, each with a pitch of 1. The lower limit of one keeps the division below from hitting
    // zero on a short band.
    const int stripes = std::max(1, FloorToInt(size.x / size.y / 2));
    const float pitch = size.x / static_cast<float>(stripes);
    // The extra 0.004 lifts the stripes off the box, whose faces would otherwise flicker through
    // them.
    const Vector3 half = size / 2.0f + kForward * 0.004f;
    for (const float yaw : {0.0f, 180.0f}) {
        const auto side = mesh.Place(center, {0, yaw, 0});
        for (int i = 0; i < stripes; ++i) {
            const float x = pitch * static_cast<float>(i) - half.x;
            mesh.Face({{x, -half.y, half.z},
                       {x + pitch / 2, -half.y, half.z},
                       {x + pitch, half.y, half.z},
                       {x + pitch / 2, half.y, half.z}});
        }
    }
}

void Curtain(MeshBuilder& mesh, float radius, float height, std::uint32_t rgb) {
    constexpr std::uint32_t kSides = 32;
    MeshData band;
    for (std::uint32_t i = 0; i < kSides; ++i) {
        const Vector3 foot = Round(static_cast<float>(i) / kSides, radius);
        band.vertices.push_back({.position = foot, .color = Color::Hex(rgb, 0.55f)});
        band.vertices.push_back({.position = foot + kUp * height, .color = Color::Hex(rgb, 0)});
        const std::uint32_t here = 2 * i;
        // Wraps round, so that side 31 joins the vertices of side 0 and closes the band.
        const std::uint32_t next = 2 * ((i + 1) % kSides);
        band.indices.insert(band.indices.end(), {here, next, here + 1, next, next + 1, here + 1});
    }
    mesh.Append(band);
}

void DashedRing(MeshBuilder& mesh, float radius, float width, int dashes, float share) {
    for (int i = 0; i < dashes; ++i) {
        const float from = static_cast<float>(i) / static_cast<float>(dashes);
        // With 8 dashes and a share of 0.5, the first runs from 0 to 0.0625 turns and the next
        // begins at 0.125.
        const float to = from + share / static_cast<float>(dashes);
        mesh.Face({Round(from, radius - width), Round(from, radius), Round(to, radius), Round(to, radius - width)});
    }
}

MaterialPtr LightCurtain() {
    static const MaterialPtr material = Material::Make({.blend = Blend::Alpha, .unlit = true, .doubleSided = true});
    return material;
}

}  // namespace art
