/*
 * Draws the batches of a 2D overlay in their given order, blended and without depth test or
 * culling. The constructor records the vertex layout once; Draw replaces the whole vertex buffer,
 * then sets scissor, texture and program for each batch. Scissoring is off again at the end, as it
 * would also cut later clears.
 */
#include "engine/render/gl/overlay_pass.h"

OverlayPass::OverlayPass() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    FeedAttribute<OverlayVertex>(0, 2, GL_FLOAT, false, offsetof(OverlayVertex, position));
    FeedAttribute<OverlayVertex>(1, 2, GL_FLOAT, false, offsetof(OverlayVertex, uv));
    FeedAttribute<OverlayVertex>(2, 4, GL_UNSIGNED_BYTE, true, offsetof(OverlayVertex, color));
}

void OverlayPass::Draw(Device& device, const Overlay& overlay, glm::ivec2 size) {
    if (overlay.Vertices().empty()) return;
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, buffer, overlay.Vertices(), GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    const Rect screen{{0, 0}, size};
    for (const Overlay::Batch& batch : overlay.Batches()) {
        const Rect shown = batch.clip ? batch.clip->Intersection(screen) : screen;
        if (shown.Empty()) continue;
        SwitchGl(GL_SCISSOR_TEST, batch.clip.has_value());
        // Corners are rounded rather than sizes, so clips that share an edge meet: 10.4 to 20.6
        // becomes 10 to 21, 11 wide.
        const glm::ivec2 low{RoundToInt(shown.min.x), RoundToInt(shown.min.y)};
        glScissor(low.x, low.y, RoundToInt(shown.max.x) - low.x, RoundToInt(shown.max.y) - low.y);
        if (batch.texture) device.Bind(batch.texture);
        // Pixels become clip space: at a width of 800, x = 400 gives 400 * 2 / 800 - 1 = 0.
        device.programs.Use(Shader::Overlay, batch.texture ? Feature::kTextured : 0u)
            .Set("toClip", Vector4(2.f / screen.max, -1, -1));
        device.DrawArrays(batch.firstVertex, batch.vertexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}
