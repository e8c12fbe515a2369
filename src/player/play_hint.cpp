/*
 * Chooses at most one line of advice per frame and writes it to a label. Two flags remember that
 * the player has aimed or has had the spawn menu open. Nothing here clears them, so a hint that
 * has been followed does not come back.
 */
#include "player/play_hint.h"

#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "engine/ui/label.h"
#include "frontend/languages.h"
#include "frontend/line.h"
#include "player/control/player_control.h"

void PlayHint::OnFrame() {
    hasAimed |= PlayerControl::singleton->IsAiming();
    hasSeenSpawnMenu |= PlayerControl::singleton->unitSpawnMenu->ActiveSelf();
    const std::optional<Line> hint = Choose();
    label->text = hint ? TextOf(*hint) : "";
    // An empty choice does not equal `HintAim`, so the key picture also goes off when there is no
    // hint.
    aimKey->SetActive(hint == Line::HintAim && PlayerControl::IsWinOrMac());
}

std::optional<Line> PlayHint::Choose() const {
    const PlayerControl& control = *PlayerControl::singleton;
    if (PlayerControl::zombieControlled || !WaveManager::waveManagerScript->waveStarted) return std::nullopt;
    if (PlayerControl::soldierControlled) return hasAimed ? std::nullopt : std::optional(Line::HintAim);
    if (control.isServerCtrl && RulesMenu::singleton->freeSpawnUnit)
        return hasSeenSpawnMenu ? std::nullopt : std::optional(Line::HintPlace);
    if (!control.weaponAllocated) return std::nullopt;
    return control.IsRequestingZombie() ? Line::HintWaitingForZombie : Line::HintWaitingForSoldier;
}
