#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

/// Looks along its object's forward axis. Its geometry works without a window too.
class Camera : public Component {
public:
    /// The camera that the window shows: the one enabled last that is still enabled, or none.
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.12f;
    float farClip = 600;
    /// Half the height of a view without perspective, in metres; 0 for perspective.
    float orthographicSize = 0;
    /// The layers it draws. Static batches are drawn whatever their layer.
    std::uint32_t cullingMask = ~0u;

    /// x and y in pixels from the bottom left; z is the distance ahead, negative behind the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The ray from the camera through a pixel.
    Ray ScreenPointToRay(Vector2 screen) const;
    /// The same for a point given as fractions of the screen: (0.5, 0.5) is its centre.
    Ray ViewportPointToRay(Vector2 viewport) const;

    void OnEnable() override;
    void OnDisable() override;
};

/// On a camera's object: smooths edges while enabled.
class Antialiasing : public Component {};

/// On a camera's object: bright things glow while enabled.
class Bloom : public Component {
public:
    float intensity = 0.6f;
};
