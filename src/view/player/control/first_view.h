#pragma once

#include "engine/math/vector.h"

/// Where a soldier sees from: its eyes, and the camera that rests on its rig behind it.
struct SoldierSight {
    Vector3 eyes;
    Vector3 rig;
    Vector3 cameraOnRig;
};

/// The heading to which a taken-over soldier is turned. It stands wherever the AI left it, often with its face to a
/// wall, so the heading is the one down which both its eyes and the camera see farthest, up to a good way. Among
/// headings that see about as far, the nearest to `facing` wins: what the AI faced is most often what the fight is
/// about.
Quaternion OpenestView(const SoldierSight& sight, Quaternion facing);
