#pragma once

#include "engine/ui/control.h"

class Toggle : public Control {
public:
    /// Shown while it is on.
    Ref<SceneObject> mark;
    Event<bool> changed;

    bool IsOn() const { return on; }
    /// Notifies at once, only on a change.
    void SetOn(bool value);

    void Refresh() override;

private:
    void OnClick(Vector2) override { SetOn(!on); }

    bool on = false;
};
