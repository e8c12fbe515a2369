#pragma once

#include "engine/scene/component.h"

/// A marker over a point of the world that grows and fades for 20 frames, then deactivates itself. Its object needs a
/// widget and a canvas group.
class UIFade : public Component {
public:
    Vector3 followPos;

private:
    void OnEnable() override { Rewind(); }
    void OnFrame() override;
    void OnDisable() override { Rewind(); }
    void Rewind();
};
