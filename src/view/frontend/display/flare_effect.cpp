/*
 * Adds the starting offset to the camera's position every frame.
 */
#include "frontend/display/flare_effect.h"

#include "engine/render/camera.h"

void FlareEffect::OnFrame() {
    if (const auto camera = Camera::Main()) Object().SetPosition(camera->Position() + posOffset);
}
