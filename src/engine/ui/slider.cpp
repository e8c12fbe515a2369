/*
 * Keeps a number within a range, shows it by a fill and a handle, and sets it from a press.
 */
#include "engine/ui/slider.h"

#include "engine/ui/picture.h"

void Slider::SetValue(float wanted) {
    const float before = Value();
    // Clamping comes after rounding, so the limits hold for whole numbers too.
    value = std::clamp(wholeNumbers ? static_cast<float>(RoundToInt(wanted)) : wanted, minValue, maxValue);
    if (value != before) changed.Raise(value);
}

void Slider::Refresh() {
    const float share = InverseLerp(minValue, maxValue, Value());
    if (fill) fill->fillAmount = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::OnPress(Vector2 point) {
    // With a rectangle from -50 to 50 and values from 0 to 10, a press at 25 gives 7.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(LocalRect().min.x, LocalRect().max.x, ToLocal(point).x)));
}
