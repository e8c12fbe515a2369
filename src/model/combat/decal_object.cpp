/*
 * Gives the object's renderer the stain's material and, where a sprite is set, a quad whose
 * texture coordinates cover just that part of the texture. `DecalCheck` probes backwards from each
 * check point and fails at the first that meets no surface.
 */
#include "combat/decal_object.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

bool DecalObject::DecalCheck() const {
    constexpr float kProbeLength = 0.1f;
    // Without check points the test passes.
    return std::ranges::all_of(checker, [](const auto& point) {
        return Physics::IsLineBlocked(point->Position(), point->Position() - point->Forward() * kProbeLength,
                                      kSurfaces);
    });
}

void DecalObject::OnStart() {
    MeshRenderer& renderer = *Object().Get<MeshRenderer>();
    renderer.material = decalMaterial;
    if (decalSprite.Empty()) return;
    renderer.mesh = Mesh::Make([sprite = decalSprite, texture = decalMaterial->texture] {
        const Vector2 textureSize(texture->Pixels().Width(), texture->Pixels().Height());
        MeshData quad = Mesh::Quad()->Data();
        // In a texture 256 pixels wide, a sprite 64 wide at x = 128 turns u = 0 into 0.5 and u = 1
        // into 0.75.
        for (Vertex& corner : quad.vertices) corner.uv = (sprite.min + corner.uv * sprite.Size()) / textureSize;
        return quad;
    });
}
