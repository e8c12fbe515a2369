#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"

/// Fills what the depth buffer shows to be empty with the sky.
void DrawSky(Device& device, const View& view, const AtmosphereSettings& atmosphere);
