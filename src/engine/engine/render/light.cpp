/*
 * Enters lights in the draw list, static ones as lamps whatever the view, and sets the square for
 * projected shadows.
 */
#include "engine/render/light.h"

#include "engine/render/draw_list.h"

bool Light::Submit(DrawList& list) {
    if (isStatic) {
        list.AddLamp(*this);
        return true;
    }
    if (intensity <= 0 || range <= 0 || !list.Shows(Position(), range)) return false;
    list.lights.push_back(this);
    return true;
}

bool Projector::Submit(DrawList& list) {
    // There is one such region, so a later projector replaces an earlier one.
    list.projected = Bounds::Around(Position(), Vector3(orthographicSize));
    return true;
}
