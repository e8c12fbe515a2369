/*
 * Turns the scene and the overlay into pictures, in the window or in an image. `DrawFrame` and
 * `Capture` build the overlay's textures first and then share `State::Draw`, which gathers the
 * drawables into a list, paints it and lays the overlay on top. `Photograph` goes another way,
 * with a list and lighting of its own. The device, painter and off-screen target live in `State`
 * and are reused between pictures.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/scene_painter.h"

namespace {

constexpr int kAntialiasingSamples = 4;
/// A photograph is drawn this many times as wide and high, and shrunk.
constexpr int kOversampling = 3;
/// Clouds drift by the time, which wraps before it loses precision.
constexpr float kTimeWrap = 10'000;

Renderer* current = nullptr;

template <class Effect>
const Effect* EnabledEffect(const Camera& camera) {
    const Ref<Effect> effect = camera.Object().Get<Effect>();
    return effect && effect->Enabled() ? effect.Get() : nullptr;
}

/// The builder of a picture may itself use the renderer, so it has to run before a frame is begun.
void BuildTextures(const Overlay* overlay) {
    // `Pixels` is called only for its side effect of running a builder that has not run yet.
    if (!overlay) return;
    for (const Overlay::Batch& batch : overlay->Batches())
        if (batch.texture) batch.texture->Pixels();
}

/// A list that leaves nothing out, to be framed once it is filled.
DrawList StudioList() {
    // A box reaching 100 km each way and a smallest detail of 0. `State::Photograph` replaces this
    // view with the real one.
    DrawList list;
    list.Begin({kNoRotation, Bounds::Around(kZero, Vector3(1e5f))}, 0);
    list.forStudio = true;
    return list;
}

/// The box around the list's vertices, in the axes of `rotation`.
Bounds Outline(const DrawList& list, Quaternion rotation) {
    Bounds outline;
    for (const DrawList::MeshItem& item : list.meshes) {
        for (const Vertex& vertex : (*item.mesh)->Data().vertices) {
            Vector4 point = item.matrix * Vector4(vertex.position, 1);
            // An index beyond the item's bones is not a bone, so such a vertex keeps the place
            // that the matrix gave it.
            if (vertex.bone < item.boneCount) {
                const auto& rows = list.bones[item.firstBone + vertex.bone].rows;
                point = {glm::dot(rows[0], point), glm::dot(rows[1], point), glm::dot(rows[2], point), 1};
            }
            outline.Add(Inverse(rotation) * Vector3(point));
        }
    }
    return outline;
}

}  // namespace

struct Renderer::State {
    void Draw(const Camera* camera, const Overlay* overlay, GLuint framebuffer, glm::ivec2 size);
    void Gather(const Camera& camera, glm::ivec2 size);
    void DrawView(const Camera& camera, GLuint framebuffer, glm::ivec2 size);
    Image Photograph(DrawList& subject, const StudioShot& shot);

    // Declared before the painter, which is constructed with it and has to be destroyed first.
    Device device;
    ScenePainter painter{device};
    OverlayPass overlayPass;
    DrawList list;
    /// Holds the view when it is smoothed, made to glow or stretched.
    std::optional<RenderTarget> offScreen;
    float time = 0;
};

void Renderer::State::Draw(const Camera* camera, const Overlay* overlay, GLuint framebuffer, glm::ivec2 size) {
    device.statistics = {};
    if (camera) {
        Gather(*camera, size);
        DrawView(*camera, framebuffer, size);
    } else {
        // Clears to opaque black, or the overlay would lie over whatever the buffer held.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Drawn last and at full size, so neither bloom nor a reduced view height touches it.
    if (overlay) overlayPass.Draw(device, *overlay, size);
    device.Sweep();
}

void Renderer::State::Gather(const Camera& camera, glm::ivec2 size) {
    // The factor 1.f avoids integer division, which would make 1920 by 1080 an aspect of 1.
    list.Begin({camera, 1.f * size.x / size.y}, GraphicsQuality::Current().smallestDetail);
    const bool isMain = Camera::Main() == &camera;
    // By index, because a mesh's builder may make objects of its own.
    for (std::size_t i = 0; i < Drawable::All().size(); ++i) {
        Drawable& drawable = *Drawable::All()[i];
        // A drawable on a layer the camera leaves out is not even asked to submit, and counts as
        // out of view.
        const bool inView = (list.view.layers >> drawable.Object().Layer() & 1) && drawable.Submit(list);
        // Captures from other cameras leave the visibility as the main camera found it.
        if (isMain) drawable.MarkVisible(inView);
    }
}

void Renderer::State::DrawView(const Camera& camera, GLuint framebuffer, glm::ivec2 size) {
    const GraphicsQuality& quality = GraphicsQuality::Current();
    const Bloom* bloom = EnabledEffect<Bloom>(camera);
    const int samples = EnabledEffect<Antialiasing>(camera) ? kAntialiasingSamples : 1;
    const int rows = quality.maxViewHeight > 0 ? std::min(size.y, quality.maxViewHeight) : size.y;
    // With nothing to smooth, blur or stretch, the detour through the off-screen target is spared.
    if (!bloom && samples == 1 && rows == size.y) return painter.Paint(list, quality, framebuffer, size, time);

    // Keeps the aspect: 1920 by 1080 limited to 720 rows becomes 1280 by 720. A very narrow
    // picture could round down to 0 columns, hence the minimum.
    const glm::ivec2 viewSize{std::max(size.x * rows / size.y, 1), rows};
    if (!offScreen || offScreen->size != viewSize || offScreen->samples != samples)
        offScreen.emplace(viewSize, samples);
    painter.Paint(list, quality, offScreen->Framebuffer(), viewSize, time);

    glBindTexture(GL_TEXTURE_2D, offScreen->Resolve());
    // Mipmaps are made only for bloom, so without it the filter must not ask for the smaller
    // levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, bloom ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (bloom) glGenerateMipmap(GL_TEXTURE_2D);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    device.programs.Use(Shader::Present, bloom ? Feature::kBloom : 0u).Set("bloom", bloom ? bloom->intensity : 0);
    device.DrawScreen();
}

Image Renderer::State::Photograph(DrawList& subject, const StudioShot& shot) {
    const Quaternion rotation = Euler(shot.pitch, shot.yaw, 0);
    const Bounds outline = Outline(subject, rotation);
    if (outline.Empty()) return {shot.width, shot.height};
    // The focus is given in world space, while the framing works in the axes of the picture.
    const Bounds framed = shot.focus ? shot.focus->Transformed(glm::mat4_cast(Inverse(rotation))) : outline;
    const Vector2 pixels(shot.width, shot.height);
    // The larger ratio wins, so both sides fit. A subject 2 m wide and 1 m high in 256 by 256 with
    // margin 0.05 gets 2 / 256 / 0.9, about 0.0087 m per pixel, and fills 90% of the width. The
    // margin has to stay below 0.5, and the tiny minimum covers a subject without extent.
    const float metresPerPixel =
        std::max({framed.Size().x / pixels.x, framed.Size().y / pixels.y, 1e-6f}) / (1 - 2 * shot.margin);
    // From well back, so that the highlights are even.
    const float depth = outline.Radius() * 8 + 1;
    // The depth comes from the whole outline even with a focus, so a portrait does not cut off the
    // parts in front of or behind its box.
    subject.view = {rotation, Bounds::Around(framed.Center(), {pixels * metresPerPixel / 2.f, depth})};
    // The sun's azimuth is set relative to the shot's yaw, not fixed in the world.
    subject.atmosphere = {.sunElevation = 38,
                          .sunAzimuth = shot.yaw + 215,
                          .sunIntensity = 1.3f,
                          .skyLight = {0.86f, 0.88f, 0.94f},
                          .groundLight = {0.66f, 0.63f, 0.6f},
                          .fogOpacity = 0};

    // A 256 by 256 picture is painted at 768 by 768; averaging down smooths the edges without
    // multisampling.
    const RenderTarget target(glm::ivec2(shot.width, shot.height) * kOversampling, 1);
    painter.PaintAlone(subject, target);
    return target.Read().Resized(shot.width, shot.height);
}

Renderer::Renderer() {
    constexpr int kLeastVersion = 30;
    // The version is ten times the major number plus the minor, so 3.0 reads as 30.
    if (epoxy_gl_version() < kLeastVersion) throw std::runtime_error("OpenGL ES 3.0 is not available");
    state = std::make_unique<State>();
    state->device.programs.Use(Shader::Overlay);  // Missing shaders are reported now, not in every frame.
    // Set last, so a constructor that throws leaves no current renderer behind.
    current = this;
}

// Runs before `state` is destroyed, so nothing finds the renderer while its parts are going.
Renderer::~Renderer() { current = nullptr; }

Renderer* Renderer::Current() { return current; }

void Renderer::Animate(float seconds) {
    state->time = Repeat(state->time + seconds, kTimeWrap);
    // Unlike the loop in `Gather`, this one does not allow for drawables being added on the way.
    for (Drawable* drawable : Drawable::All()) drawable->Animate(seconds);
}

void Renderer::DrawFrame(int width, int height, const Overlay& overlay) {
    BuildTextures(&overlay);
    // Framebuffer 0 is the window's own.
    state->Draw(Camera::Main().Get(), &overlay, 0, {width, height});
}

// A size other than the window's makes `DrawView` rebuild its off-screen target, and again for the
// next frame, when it uses one.
Image Renderer::Capture(const Camera* camera, int width, int height, const Overlay* overlay) {
    BuildTextures(overlay);
    const RenderTarget target({width, height}, 1);
    state->Draw(camera, overlay, target.Framebuffer(), target.size);
    return target.Read();
}

Image Renderer::Photograph(const MeshPtr& mesh, const MaterialPtr& material, const StudioShot& shot) {
    DrawList list = StudioList();
    // The list points at the caller's `mesh`, which is enough because the list ends with this
    // call.
    list.Add({.mesh = &mesh, .material = material ? material.get() : Material::Plain().get()});
    return state->Photograph(list, shot);
}

FrameStatistics Renderer::Statistics() const { return state->device.statistics; }
