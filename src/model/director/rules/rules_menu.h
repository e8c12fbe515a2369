#pragma once

#include <array>
#include <string_view>

#include "director/rules/rule_controls.h"
#include "director/rules/rules.h"
#include "engine/scene/component.h"

class Dropdown;

/// The match's live rules, the host's window that edits them, and the start of each round.
/// The window writes a second copy, which becomes live only at a round reset.
class RulesMenu : public Component, public Rules {
public:
    static inline Ref<RulesMenu> singleton;

    /// Set by the scene. They hold the rules' options also where no window is drawn.
    std::array<Ref<Dropdown>, kRuleControlCount> controls;

    /// The mode preset last chosen.
    Preset preset = Preset::CheckPoint;
    /// What the window says now.
    Rules edited;

    /// Whether the first preset has been applied.
    bool HasInitialized() const { return hasInitialized; }
    /// Begins the start-up on a game server, once the room's mode and difficulty are known.
    void GameServerInitialize() { AwaitReadiness(); }
    /// Host only: makes the edited rules live and resets the round.
    void ApplyRulesData();
    /// A game server's escalation between rounds. Each of its steps fires once in a match.
    void ExtraDifficulty();

private:
    /// The controls of the zombie types or of the soldier types: a selector, and those that edit the selected type.
    struct TypeControls {
        RuleControl selector;
        RuleControl last;
        int shownType = 0;
        /// What each type has picked, by type and control.
        std::array<std::array<int, kRuleControlCount>, zbTypeAmount> indices{};
    };
    static_assert(zbTypeAmount == huTypeAmount);

    // The window: rules_menu.cpp
    void OnWake() override;
    void OnChanged(RuleControl control);
    void Select(RuleControl control, int index);
    int IndexOf(RuleControl control) const;
    void ShowType(TypeControls& side, int type);
    void WriteType(TypeControls& side, int type);
    void ShowFirstType(TypeControls& side);

    // presets.cpp
    void ChangePreset(int index);
    void SwitchToPreset(std::string_view name);
    void EscalateEvacuation(int level);

    // round_start.cpp
    void OnStart() override;
    void AwaitReadiness();
    void Initialize();
    Routine InitalPreset();
    void SyncRulesData();
    void ResetRound();
    void RestartRound();

    TypeControls zombieTypes{.selector = zbTypeDD, .last = zbSpawnProbDD};
    TypeControls soldierTypes{.selector = huTypeDD, .last = huSpawnProbDD};
    bool hasInitialized = false;
    bool extraCheckPointEnabled = false;
    bool extraEvac1Enable = false;
    bool extraEvac2Enable = false;
    bool extraEvac3Enable = false;
};
