/*
 * Reads and sets widget places in screen pixels, laying out the canvas above first so that the
 * answers are current.
 */
#include "engine/ui/widget.h"

#include "engine/ui/canvas.h"

void Widget::LayOutCanvas() {
    if (const auto canvas = Object().GetInParent<Canvas>()) canvas->LayOut(Inactive::Include);
}

Rect Widget::ScreenRect() {
    LayOutCanvas();
    const Vector2 one = Object().PointToWorld({LocalRect().min, 0});
    const Vector2 other = Object().PointToWorld({LocalRect().max, 0});
    // A flip or half turn swaps the two corners, so each axis is sorted again.
    return {glm::min(one, other), glm::max(one, other)};
}

Vector2 Widget::ScreenPosition() {
    LayOutCanvas();
    return Position();
}

void Widget::SetScreenPosition(Vector2 pixels) {
    LayOutCanvas();
    Object().SetPosition({pixels, 0});
}
