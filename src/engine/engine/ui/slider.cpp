/*
 * Turns a press into a value between the limits and shows that value through a fill and a handle.
 */
#include "engine/ui/slider.h"

#include "engine/ui/picture.h"

void Slider::SetValue(float wanted) {
    const float before = Value();
    // Clamped after rounding, so with whole numbers and a limit of 2.5 a wish for 2.6 gives 2.5
    // and not 3.
    value = std::clamp(wholeNumbers ? static_cast<float>(RoundToInt(wanted)) : wanted, minValue, maxValue);
    if (value != before) changed.Raise(value);
}

void Slider::Refresh() {
    const float share = InverseLerp(minValue, maxValue, Value());
    if (fill) fill->fillAmount = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::OnPress(Vector2 point) {
    const Padding& padding = Object().Get<Widget>()->padding;
    const float share =
        InverseLerp(LocalRect().min.x + padding.left, LocalRect().max.x - padding.right, ToLocal(point).x);
    SetValue(Lerp(minValue, maxValue, share));
}
