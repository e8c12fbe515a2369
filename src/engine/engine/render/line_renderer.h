#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

/// An unlit band that always faces the camera.
class Ribbon : public Drawable {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    /// u runs along the band and v across it. Unset, it is a beam with soft edges.
    TexturePtr texture;
    /// `Additive`, or anything else for `Alpha`.
    Blend blend = Blend::Additive;

protected:
    bool SubmitThrough(const std::vector<Vector3>& worldPoints, DrawList& list) const;
};

/// A band through given points: beams, lightning, rings.
class LineRenderer : public Ribbon {
public:
    std::vector<Vector3> points;
    bool useWorldSpace = true;

    bool Submit(DrawList& list) override;
};

/// A band from its object back along the way it came. It starts afresh each time it is enabled.
class TrailRenderer : public Ribbon {
public:
    /// How far back it reaches, in seconds.
    float time = 0.3f;
    float minVertexDistance = 0.25f;

    void Clear();

    void Animate(float seconds) override;
    bool Submit(DrawList& list) override;

    void OnEnable() override;

private:
    struct Mark {
        Vector3 position;
        float age;
    };
    /// Oldest first.
    std::vector<Mark> marks;
};
