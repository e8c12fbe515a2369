#pragma once

#include "engine/scene/component.h"

class UnitSync;

/// On a unit's record: puts a pooled name over another player's soldier when its body comes up, colours it by the
/// soldier's health and keeps it over the head, and hands it back when the soldier dies.
class NameTag : public Component {
private:
    void OnWake() override;
    void OnLateFrame() override;
    void Attach();
    void Return();

    Ref<UnitSync> record;
};
