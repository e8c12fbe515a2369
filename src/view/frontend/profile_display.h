#pragma once

#include "engine/scene/component.h"

class Label;
class Widget;

/// On the input field for the player's name, which it shows as the placeholder.
class NameSave : public Component {
public:
    /// An empty field keeps the old name.
    void NameInput();

private:
    void OnStart() override;
};

class PlayerLevelDisplay : public Component {
public:
    static constexpr float kFullBarWidth = 176;

    Ref<Label> playerLevel;
    /// The filled part of the bar.
    Ref<Widget> playerExp;

private:
    void OnFrame() override;

    int currentExp = -1, currentLvl = -1;
};

/// Writes the program's version into the label on its object.
class GetAppVersion : public Component {
private:
    void OnStart() override;
};
