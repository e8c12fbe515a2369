/*
 * At start, stands a box collider on each given place that has no navigation mesh within reach,
 * then leaves the list empty.
 */
#include "content/maps/gap_filler.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"

namespace content {

constexpr float kFarthestFromMesh = 0.95f;
constexpr Vector3 kPlugSize{0.7f, 2, 0.7f};

void GapFiller::OnStart() {
    for (const Vector3& place : std::exchange(besideProps, {})) {
        if (!NavMesh::NearestPoint(place, kFarthestFromMesh))
            Object().Add<BoxCollider>(kPlugSize, place + kUp * kPlugSize.y / 2.f);
    }
}

}  // namespace content
