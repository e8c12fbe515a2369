/*
 * Shows or hides interface elements by the count of open menus, the auto-fire setting and the
 * frame clock.
 */
#include "player/hud_effects.h"

#include "engine/ui/label.h"
#include "frontend/languages.h"
#include "frontend/line.h"
#include "match/data_base.h"

void ControlUIDisplay::OnFrame() {
    CanvasGroup& group = *Object().Get<CanvasGroup>();
    group.interactable = DataBase::dataBaseScript->cursorMenus == 0;
    group.alpha = group.interactable ? 1 : 0;
}

std::string AutoFireCheckUI::Text() {
    return TextOf(Line::AutoFireIs) + TextOf(DataBase::dataBaseScript->autoFire ? Line::On : Line::Off);
}

void AutoFireCheckUI::OnStart() { Object().Get<Label>()->text = Text(); }

// Both values are reset because a finished fade leaves the alpha below zero and the direction at
// -1.
void NukeEffectUI::OnEnable() {
    Object().Get<CanvasGroup>()->alpha = canvasGroupAlpha = 0;
    direction = 1;
}

void NukeEffectUI::OnFrame() {
    // Capped at exactly 1, which lets the equality below turn the fade around.
    canvasGroupAlpha = std::min(canvasGroupAlpha + Clock::Delta() * direction, 1.f);
    if (canvasGroupAlpha == 1) direction = -1;
    Object().Get<CanvasGroup>()->alpha = Clamp01(canvasGroupAlpha);
    if (canvasGroupAlpha < 0) Object().SetActive(false);
}
