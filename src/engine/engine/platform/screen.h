#pragma once

#include "engine/math/vector.h"

/// The size of the picture in pixels. The display keeps it current; without a window it stays as it is set.
class Screen {
public:
    static inline int width = 1280;
    static inline int height = 720;

    static Vector2 Size() { return {static_cast<float>(width), static_cast<float>(height)}; }
};
