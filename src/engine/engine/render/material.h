#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/texture.h"

enum class Blend {
    Opaque,
    /// Holes where the texture's alpha is below a half: fences, leaves.
    Cutout,
    /// See-through by alpha: glass, smoke, stains.
    Alpha,
    /// Adds its light: flashes, beams, fire.
    Additive,
};

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface looks: `Material::Make({.texture = bricks, .gloss = 0.2f})`. Colours are given as
/// they should look on screen.
struct Material {
    Color color{1, 1, 1, 1};
    TexturePtr texture{};
    Blend blend = Blend::Opaque;
    /// Added whatever the light. On a static mesh only its strength counts, as a vertex's glow.
    Color emission{0, 0, 0, 1};
    /// Strength of the sun's highlight, 0 to 1.
    float gloss = 0;
    /// Shows its colour as it is, with fog but without light.
    bool unlit = false;
    bool doubleSided = false;
    /// Lies on another surface: it wins the depth test against it and is drawn before particles.
    bool decal = false;
    Vector2 uvScale{1, 1};
    Vector2 uvOffset{0, 0};

    static MaterialPtr Make(Material settings);
    /// Lit and white, so that vertex colours show. What a renderer without a material uses.
    static const MaterialPtr& Plain();
};
