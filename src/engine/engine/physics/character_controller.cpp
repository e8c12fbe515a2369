// The capsule floats a step above the feet, where it is pushed out of walls sideways. A smaller sphere dropped from
// inside it finds the ground, and the feet are put there.

#include "engine/physics/character_controller.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/world.h"

using physics::Capsule;
using physics::Shape;
using physics::TheWorld;

namespace {

// As shares of the radius. A stride and a shove together stay below 1, so the capsule's middle never passes a wall.
constexpr float kLongestStride = 0.4f;
constexpr float kHardestShove = 0.4f;
constexpr float kFootRadius = 0.5f;

constexpr int kMostStrides = 200;
constexpr int kWallPasses = 4;
constexpr float kSkin = 0.02f;

class Walk {
public:
    explicit Walk(const CharacterController& controller)
        : controller(controller), mask(Physics::LayersMet(controller.Object().Layer())) {
        const Shape shape = controller.WorldShape();
        radius = shape.half.x;
        height = 2 * (shape.half.y + radius);
        step = std::min(controller.stepHeight, height - 2 * radius);
        feet = shape.position - kUp * (height / 2);
    }

    void Stride(Vector3 motion) {
        const Vector3 start = feet;
        const float fall = std::max(-motion.y, 0.0f);
        feet += Flat(motion) + kUp * std::max(motion.y, 0.0f);
        feet += ClampLength(WayOut(/*ofBodies=*/true), radius * kHardestShove);
        LeaveWalls();
        if (motion.y > 0) {
            grounded = false;
            return;
        }
        auto ground = FindGround(fall + (grounded ? step : kSkin));
        if (ground && ground->downhill != kZero) {
            // Too steep: nothing is gained against the slope, and what would have been a fall is a slide.
            feet += ground->downhill * (std::max(-Dot(feet - start, ground->downhill), 0.0f) + fall);
            LeaveWalls();
            ground = FindGround(fall + kSkin);
        }
        feet.y = ground ? ground->height : feet.y - fall;
        grounded = ground && ground->downhill == kZero;
    }

    Vector3 feet;
    float radius;
    bool grounded = false;

private:
    struct Ground {
        float height;
        /// Zero where it can be stood on.
        Vector3 downhill;
    };

    bool Blocks(const Collider& other) const {
        if (other.isTrigger || other.Object().IsBelow(controller.Object())) return false;
        const auto* otherController = dynamic_cast<const CharacterController*>(&other);
        return otherController == nullptr || otherController->blocksOthers;
    }

    /// Out of the deepest overlap.
    Vector3 WayOut(bool ofBodies) const {
        constexpr float kLeastSideways = 0.3f;
        const Capsule capsule{feet + kUp * (step + radius), feet + kUp * (height - radius), radius};
        Vector3 longest = kZero;
        TheWorld().Index().ForEachNear(capsule.Extent(), mask, [&](Collider& other, const Shape& shape) {
            if (other.IsBody() != ofBodies || !Blocks(other)) return;
            ForEachPenetration(shape, capsule, [&](Vector3 normal, float depth) {
                const float sideways = Length(Flat(normal));
                // Straight from above it is a ceiling; from below, ground that has come up.
                const Vector3 way =
                    sideways > kLeastSideways ? Flat(normal) * (depth / (sideways * sideways)) : normal * depth;
                if (SquaredLength(way) > SquaredLength(longest)) longest = way;
            });
        });
        return longest;
    }

    void LeaveWalls() {
        for (int pass = 0; pass < kWallPasses; ++pass) {
            const Vector3 way = WayOut(/*ofBodies=*/false);
            if (Approximately(way, kZero)) return;
            feet += ClampLength(way, radius);
        }
    }

    std::optional<RayHit> Drop(Vector3 from, float length, float sphereRadius) const {
        return TheWorld().Index().Cast({from, kDown, length, sphereRadius}, mask, physics::ColliderIndex::Want::Nearest,
                                       [this](const Collider& other) { return !other.IsBody() && Blocks(other); });
    }

    std::optional<Ground> FindGround(float reachBelow) const {
        const float foot = radius * kFootRadius, above = step + radius - foot;
        const auto hit = Drop(feet + kUp * (above + foot), above + reachBelow, foot);
        if (!hit) return std::nullopt;
        Ground ground{feet.y + above - hit->distance, kZero};
        const float leastUp = std::cos(Radians(controller.slopeLimit));
        if (hit->normal.y >= leastUp) return ground;
        // On the edge of a step the sphere feels a slope that is not there. A ray just past the edge tells.
        const Vector3 downhill = Normalized(Flat(hit->normal));
        const auto face = Drop(hit->point - downhill * kSkin + kUp * foot, 2 * foot, 0);
        if (face && face->normal.y < leastUp) ground.downhill = downhill;
        return ground;
    }

    const CharacterController& controller;
    LayerMask mask;
    float height;
    float step;
};

}  // namespace

void CharacterController::Move(Vector3 motion) {
    if (!IsLive() || !IsFinite(motion)) return;
    Walk walk(*this);
    walk.grounded = grounded;
    const Vector3 start = walk.feet;
    const float longest = walk.radius * kLongestStride;
    motion = ClampLength(motion, longest * kMostStrides);
    const int strides = std::max(CeilToInt(Length(motion) / longest), 1);
    for (int i = 0; i < strides; ++i) walk.Stride(motion / static_cast<float>(strides));
    grounded = walk.grounded;
    if (!Approximately(walk.feet, start)) Object().SetPosition(Position() + (walk.feet - start));
}
