#pragma once

#include "engine/scene/component.h"

class Drawable;
class UnitSync;

/// On a soldier's body, or on the object of its renderer: shows the name over it only while the camera sees it.
class PlayerNameRender : public Component {
public:
    /// The record that holds the label.
    Ref<UnitSync> unitSyncScript;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Drawable> renderer;
};
