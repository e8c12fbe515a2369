/*
 * Derives a clip matrix and six frustum planes from a camera or a box, and tests bounds against
 * them. Both constructors set the eye, rotation and half size before calling `Project`, which
 * reads them all.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/camera.h"

View::View(const Camera& camera, float aspect)
    : eye(camera.Position()),
      rotation(camera.Rotation()),
      perspective(camera.orthographicSize <= 0),
      layers(camera.cullingMask) {
    // For 60 degrees this is 0.577, the half height one metre ahead.
    const float halfHeight = perspective ? std::tan(Radians(camera.fieldOfView) / 2) : camera.orthographicSize;
    halfSize = {halfHeight * aspect, halfHeight};
    Project(camera.nearClip, camera.farClip);
}

// The eye sits in the middle of the box's near face, so depth runs from 0 to the box's length.
View::View(Quaternion rotation, const Bounds& box)
    : eye(rotation * Vector3(box.Center().x, box.Center().y, box.min.z)),
      rotation(rotation),
      halfSize(box.Size() * 0.5f) {
    Project(0, box.Size().z);
}

void View::Project(float near, float far) {
    const Vector2 edge = perspective ? halfSize * near : halfSize;
    const Matrix4 projection = perspective ? glm::frustumLH_NO(-edge.x, edge.x, -edge.y, edge.y, near, far)
                                           : glm::orthoLH_NO(-edge.x, edge.x, -edge.y, edge.y, near, far);
    toClip = projection * glm::translate(glm::mat4_cast(Inverse(rotation)), -eye);
    const Matrix4 rows = glm::transpose(toClip);
    for (int side = 0; side < 6; ++side) {
        // Pairs of sides share an axis: side 0 keeps x <= w and side 1 keeps x >= -w, then
        // likewise y and z.
        const Vector4 plane = rows[3] + rows[side / 2] * (side % 2 ? 1.f : -1.f);
        // Unit normals make the results distances in metres, comparable with a radius.
        planes[side] = plane / Length(Vector3(plane));
    }
}

bool View::Sees(const Bounds& bounds) const {
    const Vector3 center = bounds.Center(), half = bounds.Size() * 0.5f;
    // The last term is how far the box reaches along the normal, so only a box wholly behind one
    // plane fails.
    return std::ranges::all_of(
        planes, [&](Vector4 plane) { return Dot(plane, center) + plane.w + Dot(glm::abs(plane), half) >= 0; });
}

bool View::Sees(Vector3 center, float radius) const {
    return std::ranges::all_of(planes, [&](Vector4 plane) { return Dot(plane, center) + plane.w + radius >= 0; });
}

float View::ApparentSize(float radius, float distance) const {
    constexpr float kUsualHalfHeight = 0.577f;
    // A radius of 1 at distance 10 gives 0.1 in a view 60 degrees high.
    return radius * kUsualHalfHeight / (halfSize.y * (perspective ? std::max(distance, 0.01f) : 1));
}
