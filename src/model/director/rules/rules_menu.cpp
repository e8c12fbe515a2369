// The rules window: how its controls write the edited rules.

#include "director/rules/rules_menu.h"

#include "engine/platform/log.h"
#include "engine/ui/dropdown.h"
#include "match/hub/network_player_ctrl.h"

void RulesMenu::OnWake() {
    singleton = this;
    for (int index = 0; index < kRuleControlCount; ++index) {
        controls[index]->changed.Add(*this, [this, index](int) { OnChanged(static_cast<RuleControl>(index)); });
    }
}

void RulesMenu::Select(RuleControl control, int index) {
    Dropdown& dropdown = *controls[control];
    // The control would take its nearest option instead, and the mode would play by other rules than it was made for.
    if (index < 0 || index >= std::ssize(dropdown.options)) {
        Log::Error("The rules window has no option {} of {}", index, NameOf(control));
    }
    dropdown.SetValue(index);
}

int RulesMenu::IndexOf(RuleControl control) const { return controls[control]->Value(); }

void RulesMenu::OnChanged(RuleControl control) {
    const int index = IndexOf(control);
    if (control == presetDD) return ChangePreset(index);

    int type = 0;
    for (TypeControls* side : {&zombieTypes, &soldierTypes}) {
        if (control == side->selector) return ShowType(*side, index);
        if (control < side->selector || control > side->last) continue;
        type = side->shownType;
        side->indices[type][control] = index;
    }
    ChangeRule(edited, control, {.index = index, .text = controls[control]->SelectedText(), .type = type});
}

void RulesMenu::ShowType(TypeControls& side, int type) {
    side.shownType = type;
    for (int control = side.selector + 1; control <= side.last; ++control) {
        Select(static_cast<RuleControl>(control), side.indices.at(type)[control]);
    }
}

void RulesMenu::WriteType(TypeControls& side, int type) {
    ShowType(side, type);
    // A control that already showed the right option has told nobody.
    for (int control = side.selector + 1; control <= side.last; ++control) OnChanged(static_cast<RuleControl>(control));
}

void RulesMenu::ShowFirstType(TypeControls& side) {
    controls[side.selector]->SetValueSilently(0);
    ShowType(side, 0);
}

void RulesMenu::ApplyRulesData() {
    if (!NetworkPlayerCtrl::networkCtrl || !net::IsServer()) return;
    static_cast<Rules&>(*this) = edited;
    ResetRound();
}
