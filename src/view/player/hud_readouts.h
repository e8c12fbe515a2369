#pragma once

#include <string>

#include "engine/scene/component.h"

class DataTemp;
class Label;

/// Beside the round's countdowns: the clock on the soldier's HUD, which shows what is left of a wave with a time limit,
/// and "∞" otherwise.
class RoundClock : public Component {
private:
    void OnWake() override;
    void OnStart() override;
    void Show(bool limited);

    Ref<Label> timeUI;
};

/// The local player's money on the soldier's HUD, from the hub's start on.
class ScoreReadout : public Component {
private:
    void OnWake() override;

    Ref<Label> scoreText;
};

/// The ammunition of the local player's gun on the soldier's HUD.
class AmmoReadout : public Component {
private:
    void OnWake() override;
    void Show(std::string text);

    Ref<Label> ammoDisplay;
};

/// Beside the match's records: the commander's count of AI soldiers on the map against their most.
class SoldierCountReadout : public Component {
private:
    void OnWake() override;
    void OnFrame() override;

    Ref<DataTemp> records;
    Ref<Label> currentMerUI;
};
