#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/level_geometry.h"

/// The static meshes and lamps of a draw list, batched, baked and handed to the driver.
class LevelPass {
public:
    explicit LevelPass(const DrawList& list);

    /// Whether it was made of the same things as `list` holds.
    bool Matches(const DrawList& list) const;
    /// The sun's view of the baked region and of all that may shade it.
    View SunView(Quaternion sunRotation) const;

    /// Chunks that none of `lights` reaches are drawn without the features for them.
    void Draw(Device& device, const View& view, unsigned features, std::span<const Light* const> lights,
              const GraphicsQuality& quality) const;
    void DrawDepth(Device& device) const;

    /// From the world to the light volume's texture: subtract the origin, then scale.
    Vector3 volumeOrigin, volumeScale;
    float volumeCellSize;

private:
    LevelPass(const DrawList& list, const LevelGeometry& geometry);

    const std::uint64_t signature;
    const std::optional<Bounds> askedRegion;
    const float indoorLight;

    Bounds bounds, region;
    std::vector<LevelGeometry::Chunk> chunks;
    GpuMesh mesh;
    GlTexture surfaces, volume;
};
