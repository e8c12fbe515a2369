/*
 * Builds one batch of triangles from the sprite groups of a draw list, sorted from far to near
 * because blending depends on the order. Every vertex names its texture as a layer of one shared
 * array, which is what lets different textures share a draw call. The list of layers lasts from
 * frame to frame, and the array is built again only when that list has changed.
 */
#include "engine/render/gl/sprite_pass.h"

namespace {

constexpr int kSpriteSize = 128;
/// With more layers than this the array starts afresh, which drops the textures that are no longer used.
constexpr std::size_t kManyLayers = 128;

}  // namespace

SpritePass::SpritePass() {
    glBindVertexArray(layout);
    // The attributes remember the buffer that is bound while they are set up, so this has to come
    // before them.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    FeedAttribute<Corner>(0, 3, GL_FLOAT, false, offsetof(Corner, position));
    FeedAttribute<Corner>(1, 3, GL_FLOAT, false, offsetof(Corner, uvLayer));
    FeedAttribute<Corner>(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Corner, color));
    FeedAttribute<Corner>(3, 2, GL_UNSIGNED_BYTE, false, offsetof(Corner, coverageLit));
}

float SpritePass::LayerOf(const TexturePtr& texture) {
    const auto layer = std::ranges::find(layers, texture) - layers.begin();
    if (layer == std::ssize(layers)) layers.push_back(texture);
    return static_cast<float>(layer);
}

void SpritePass::Draw(Device& device, const DrawList& list, unsigned features) {
    if (list.corners.empty()) return;
    // This has to happen before the first `LayerOf` of the frame, or corners already written would
    // point at the wrong layers. The zero forces a new array even if the new count equals the old
    // one.
    if (layers.size() > kManyLayers) {
        layers.clear();
        uploadedLayers = 0;
    }

    std::vector<DrawList::SpriteGroup> groups = list.sprites;
    // Groups at the same distance keep the order in which they were submitted.
    std::ranges::stable_sort(groups, std::greater{}, &DrawList::SpriteGroup::distance);
    corners.clear();
    for (const auto& group : groups) {
        const float layer = LayerOf(*group.texture);
        for (std::size_t quad = group.firstCorner; quad < group.firstCorner + group.cornerCount; quad += 4) {
            // The four corners of a quad become two triangles that share the diagonal from 0 to 2.
            for (const std::size_t which : {0, 1, 2, 0, 2, 3}) {
                const DrawList::SpriteCorner& corner = list.corners[quad + which];
                corners.push_back({corner.position, {corner.uv, layer}, corner.color, {!group.additive, group.lit}});
            }
        }
    }

    // Stores the new count and compares the old one with it: with 5 layers uploaded and 7 known,
    // all 7 are built anew.
    if (std::exchange(uploadedLayers, layers.size()) != layers.size()) {
        array = MakeTextureArray(layers, kSpriteSize);
        SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, array);
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, buffer, corners, GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    device.programs.Use(Shader::Sprite, features & Feature::kLightVolume);
    device.DrawArrays(0, corners.size());
}
