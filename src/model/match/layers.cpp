/*
 * Holds the table of which collider layers meet and hands it to the physics engine. A pair that
 * the table does not name does not meet.
 */
#include "match/layers.h"

#include "engine/physics/physics.h"

namespace Layer {
namespace {

struct Meeting {
    int layer;
    LayerMask others;
};

/// Each pair is named once.
constexpr Meeting kMeetings[] = {
    {kDefault, kWorld | MaskOf(kDefault, kHuman, kZombie, kProjectile, kObserver, kDarkSphere)},
    {kHuman, kWorld | MaskOf(kZombie, kUnitSensor, kHumanSensor, kDarkSphere)},
    {kZombie, kWorld | MaskOf(kUnitSensor)},
    {kHitBox, kWorld | MaskOf(kProjectile, kMelee)},
    {kHumanBone, kWorld},
    {kProjectile, kWorld},
    {kDarkSphere, kWorld | MaskOf(kBiteBlocker)},
    {kObserver, kWorld},
    {kDebris, kWorld},
    {kFence, MaskOf(kHuman, kZombie)},
};

}  // namespace

void ApplyMatrix() {
    // Clearing every layer first removes earlier settings, so applying the table again gives the
    // same result.
    for (int layer = 0; layer < kLayerCount; ++layer) Physics::SetLayersMet(layer, 0);
    // Adds to what is already set, because earlier rows may have named this layer: `kHuman` must
    // keep its meeting with `kDefault`.
    for (const auto& [layer, others] : kMeetings) Physics::SetLayersMet(layer, Physics::LayersMet(layer) | others);
}

}  // namespace Layer
