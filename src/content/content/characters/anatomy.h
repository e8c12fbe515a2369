#pragma once

#include <functional>

#include "content/art/mesh_builder.h"
#include "content/characters/skeleton.h"

namespace art {

/// The paint and the thickness of an arm or a leg. Thickness 1 is a clothed soldier's.
struct LimbLook {
    Paint upper;
    Paint lower;
    float thickness = 1;
    /// Of the forearm or the calf, compared with the rest.
    float swell = 1;
};

/// Widths (x) and depths (z) of a trunk.
struct TrunkLook {
    Paint seat;
    Paint shirt;
    Vector2 hips{0.39f, 0.27f};
    Vector2 belly{0.36f, 0.26f};
    Vector2 chest{0.47f, 0.3f};
    /// How far the belly sticks out in front.
    float paunch = 0;
};

/// Models the parts that all bodies have, in the rest pose of a body 2 m tall.
class Anatomy {
public:
    /// How far in front of the middle a face is.
    static constexpr float kFace = 0.135f;
    static constexpr float kEyeHeight = 1.86f;

    Anatomy(MeshBuilder& mesh, const Physique& physique) : mesh(mesh), physique(physique) {}

    /// `model` builds a part for the right side, which is repeated on the left with that side's bones.
    void BothSides(const std::function<void(const Side&)>& model);

    void Trunk(const TrunkLook& look);
    void Legs(const LimbLook& look);
    /// The right arm; for both, call it from `BothSides`.
    void Arm(const Side& side, const LimbLook& look);
    void Boots(Paint leather, Paint sole, float height);
    /// A flat rectangle that faces forward, or backward when it lies behind the middle.
    void Patch(Vector3 center, Vector2 size, float roll = 0);

    MeshBuilder& mesh;
    const Physique physique;
};

/// A figure whose near and distant meshes are both made by `model`.
Figure MakeFigure(const Physique& physique, void (*model)(Anatomy&), MaterialPtr material,
                  std::shared_ptr<const AnimationGraph> graph);

}  // namespace art
