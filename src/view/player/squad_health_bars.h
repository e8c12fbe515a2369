#pragma once

#include "engine/scene/component.h"
#include "player/captain_bar.h"

class AIGroup;
class GroupData;
class Label;

/// On a zombie squad: the health bar over its first zombie, with the name of the player who drives it.
class ZombieSquadBar : public Component {
private:
    void OnWake() override;
    void OnLateFrame() override;

    Ref<AIGroup> squad;
    CaptainBar healthBar;
};

/// On a placed squad of soldiers that has a captain: the health bar over the captain.
class SoldierSquadBar : public Component {
private:
    void OnWake() override;
    void OnLateFrame() override;
    void OnDestroy() override { healthBar.Release(); }

    Ref<GroupData> squad;
    CaptainBar healthBar;
};

/// On each widget of the pool "ZombieNorHP": returns it there once its squad is gone.
class ZbHpUIDisplay : public Component {
public:
    Ref<AIGroup> aiGroupScript;
    Ref<Label> nameText;

private:
    void OnFrame() override;
};
