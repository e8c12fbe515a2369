#pragma once

#include "engine/ui/control.h"

class Picture;

/// A value along the width of its widget, inside the padding.
class Slider : public Control {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    /// Filled up to the value.
    Ref<Picture> fill;
    /// Anchored at the value.
    Ref<Widget> handle;
    Event<float> changed;

    float Value() const { return std::clamp(value, minValue, maxValue); }
    /// Clamps, and notifies at once, only on a change.
    void SetValue(float wanted);
    void SetValueSilently(float wanted) { value = wanted; }

    void Refresh() override;

private:
    void OnPress(Vector2 point) override;
    void OnDrag(Vector2 point, Vector2) override { OnPress(point); }
    bool KeepsDrag() const override { return true; }

    float value = 0;
};
