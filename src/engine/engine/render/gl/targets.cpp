/*
 * Sets up the framebuffers for drawing off screen: a colour picture with depth, and a depth map
 * for the sun. A target with several samples is drawn into renderbuffers, so its texture is out of
 * date until `Resolve` has copied them. A shadow map is filled between `Begin` and `End`; `Begin`
 * also keeps the view from which `ToMap` and `SurfaceOffset` are worked out.
 */
#include "engine/render/gl/targets.h"

#include <glm/ext/matrix_transform.hpp>

namespace {

void AttachStorage(GLenum attachment, const GlRenderbuffer& buffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Colour and depth go through the same limit, since a framebuffer is complete only if their
    // sample counts agree. 0 asks for ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, GlLimit(GL_MAX_SAMPLES)) : 0,
                                     format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size(size), samples(samples) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);

    // Depth belongs to the framebuffer that is drawn into. With several samples, `plain` has
    // colour only and just receives the resolved picture.
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    if (samples > 1) AttachStorage(GL_COLOR_ATTACHMENT0, colorSamples, GL_RGBA8, size, samples);
    AttachStorage(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, samples);
}

GLuint RenderTarget::Resolve() const {
    if (samples > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return color;
}

Image RenderTarget::Read() const {
    Resolve();
    Image image(size.x, size.y);
    // `Resolve` may leave the multisampled framebuffer bound for reading, and pixels cannot be
    // read from that one directly.
    glBindFramebuffer(GL_FRAMEBUFFER, plain);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    return image;
}

ShadowMap::ShadowMap(int size, TextureUnit unit) : size(size), unit(unit) {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // A lookup now gives the result of a depth comparison rather than the depth, and linear
    // filtering blends the results of neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowMap::Begin(const View& sunView) {
    view = sunView;
    // A texture must not be readable while it is drawn into, so the map leaves its unit until
    // `End` puts it back.
    BindTexture(unit, GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    glEnable(GL_DEPTH_TEST);
    // Clearing obeys the depth mask; if it were still off, the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3);
}

void ShadowMap::End() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
    BindTexture(unit, GL_TEXTURE_2D, depth);
}

Matrix4 ShadowMap::ToMap() const {
    // Clip space runs from -1 to 1 and the map from 0 to 1, so everything is halved and then moved
    // by a half.
    return glm::scale(glm::translate(Matrix4(1), Vector3(0.5f)), Vector3(0.5f)) * view.toClip;
}

float ShadowMap::SurfaceOffset() const {
    constexpr float kTexels = 1.1f;
    // Twice the half size over the texel count is the width of a texel. A half size of 20 on 2048
    // texels gives 1.1 * 40 / 2048, about 0.02.
    return kTexels * 2 * std::max(view.halfSize.x, view.halfSize.y) / static_cast<float>(size);
}
