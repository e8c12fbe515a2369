/*
 * Keeps how far the content is scrolled and shifts it by that much at each `Refresh`. Wheel, drag
 * and `Refresh` all go through `ScrollTo`, which holds the value between 0 and `Range`. It also
 * notes whether the end is in view, so that `Refresh` can still tell after the content has grown.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/painter.h"

namespace {

constexpr float kUnitsPerNotch = 70;
constexpr float kBarWidth = 5;
constexpr float kBarGrip = 12;
constexpr float kShortestBar = 28;

}  // namespace

float ScrollView::Range() const {
    return content ? std::max(0.0f, content->LocalRect().Height() - LocalRect().Height()) : 0;
}

void ScrollView::ScrollTo(float units) {
    scrolled = std::clamp(units, 0.0f, Range());
    atEnd = scrolled >= Range();
}

void ScrollView::Refresh() {
    ScrollTo(followsEnd && atEnd ? Range() : scrolled);
    if (content) content->offset.y = scrolled;
}

void ScrollView::DrawOver(Painter& painter, Rect rect) {
    if (Range() < 1) return;
    const float length = std::max(kShortestBar, rect.Height() * rect.Height() / (rect.Height() + Range()));
    const float top = rect.max.y - (rect.Height() - length) * Clamp01(scrolled / Range());
    painter.Box({{rect.max.x - kBarWidth, top - length}, {rect.max.x, top}}, kBarWidth / 2, barColor);
}

void ScrollView::OnPress(Vector2 point) { holdsBar = ToLocal(point).x > LocalRect().max.x - kBarGrip; }

void ScrollView::OnDrag(Vector2, Vector2 moved) {
    const float units = moved.y / Object().Scale().y;
    const float height = std::max(1.0f, LocalRect().Height());
    // The bar moves against the content and covers less ground: with height and range both 200, 1
    // unit of drag scrolls 2.
    ScrollTo(scrolled + (holdsBar ? -units * (height + Range()) / height : units));
}

bool ScrollView::OnWheel(float notches) {
    ScrollTo(scrolled - notches * kUnitsPerNotch);
    // False passes the wheel on to a control above.
    return Range() > 0;
}
