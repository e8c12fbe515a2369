/*
 * Moves the object with the pointer while it is dragged, and changes its opacity until release.
 */
#include "frontend/online/moving_widgets.h"

#include "engine/ui/control.h"

namespace Lattice::MasterServer {

void Draggable::OnWake() {
    Control& control = Object().Get<Control>() ? *Object().Get<Control>() : Object().Add<Control>();
    // Grabbed at (110, 55) with the object at (100, 50), the offset is (-10, -5), so the object
    // does not jump to the pointer.
    control.pressed.Add(*this, [this](Vector2 pointer) { grabOffset = Vector2(Position()) - pointer; });
    control.dragged.Add(*this, [this](Vector2 pointer) {
        SetOpacity(DraggedOpacity);
        Object().SetPosition({pointer + grabOffset, 0});
    });
    control.released.Add(*this, [this](Vector2) { SetOpacity(1); });
}

void Draggable::SetOpacity(float opacity) {
    if (const auto group = Object().Get<CanvasGroup>()) group->alpha = opacity;
}

}  // namespace Lattice::MasterServer
