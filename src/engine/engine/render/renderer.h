#pragma once

#include <memory>
#include <optional>

#include "engine/math/vector.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

class Camera;
class Overlay;

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// How `Renderer::Photograph` frames its subject, which it fits into the picture.
struct StudioShot {
    int width = 256;
    int height = 256;
    /// The camera's turn about the subject: at yaw 0 it looks along +Z, at -90 it sees the subject's
    /// +Z point right, at 180 it faces it. Positive pitch looks down.
    float yaw = 180;
    float pitch = 0;
    /// The share of the picture left free on each side.
    float margin = 0.05f;
    /// Frames only this box, in world space, instead of the whole subject: a portrait.
    std::optional<Bounds> focus{};
};

/// Draws the scene with OpenGL ES 3.0. It needs a current context from its construction to its
/// destruction, and there is at most one.
class Renderer {
public:
    /// Throws `std::runtime_error` when the context or a shader is unfit.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Null without a window. Never null inside the builder of a texture that is being drawn.
    static Renderer* Current();

    /// Lets particles and trails move on by `seconds` of game time. Once a frame, before drawing.
    void Animate(float seconds);
    /// Draws the main camera's view (black without one) and the overlay into the window's buffer.
    void DrawFrame(int width, int height, const Overlay& overlay);

    /// The same picture as an image, from any camera; either may be null.
    Image Capture(const Camera* camera, int width, int height, const Overlay* overlay = nullptr);
    /// The mesh alone, in even light, with smooth edges on a transparent ground: icons and portraits. May be called
    /// by the builder of a texture for the overlay.
    Image Photograph(const MeshPtr& mesh, const MaterialPtr& material, const StudioShot& shot = {});

    /// Of the last `DrawFrame` or `Capture`.
    FrameStatistics Statistics() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
