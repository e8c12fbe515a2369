/*
 * Copies its settings into the draw list, where the last submission wins.
 */
#include "engine/render/atmosphere.h"

#include "engine/render/draw_list.h"

Atmosphere::Atmosphere(AtmosphereSettings settings) : settings(settings) {}

bool Atmosphere::Submit(DrawList& list) {
    list.atmosphere = settings;
    return true;
}
