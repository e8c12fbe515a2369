/*
 * Picks at most one hint per frame and writes it to the label. OnFrame first records what the
 * player has done, because Choose reads those flags. Choose tests the states in order and the
 * first match wins: a controlled zombie or no wave, a controlled soldier, a host who places units,
 * and last those who wait for a body.
 */
#include "player/play_hint.h"

#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "frontend/languages.h"
#include "frontend/line.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "player/control/player_control.h"

namespace {

constexpr float kLongestAimHint = 12;
constexpr float kNoGrenadeNotice = 4;

}  // namespace

void PlayHint::OnFrame() {
    const PlayerControl& control = *PlayerControl::singleton;
    const DataBase& store = *DataBase::dataBaseScript;
    // Both flags latch: once set, they stay set for this component's life.
    hasAimed |= control.IsAiming();
    hasSeenSpawnMenu |= control.unitSpawnMenu->ActiveSelf();
    // The key throws nothing then, and on a phone the button is not there to press.
    if (control.Soldier() && store.equipment == 0 && store.cursorMenus == 0 && Input::ButtonPressed("Item01"))
        noGrenadeUntil = Clock::Now() + kNoGrenadeNotice;
    const std::optional<Line> hint = Choose();
    // Never reset, so the 12 seconds add up over several soldiers.
    if (hint == Line::HintAim) aimHintShown += Clock::Delta();
    label->text = hint ? TextOf(*hint) : "";
    if (const int wait = control.SecondsToNextSoldier(); hint == Line::HintWaitingForSoldier && wait > 0)
        label->text += fmt::format(" ({} s)", wait);
    aimKey->SetActive(hint == Line::HintAim && PlayerControl::IsWinOrMac());
}

std::optional<Line> PlayHint::Choose() const {
    const PlayerControl& control = *PlayerControl::singleton;
    if (PlayerControl::zombieControlled || !WaveManager::waveManagerScript->waveStarted) return std::nullopt;
    if (PlayerControl::soldierControlled) {
        // Outranks the hint about aiming until 4 seconds after the last press.
        if (Clock::Now() < noGrenadeUntil) return Line::HintNoGrenade;
        if (hasAimed || aimHintShown > kLongestAimHint) return std::nullopt;
        return Line::HintAim;
    }
    // Such a host gets this hint until the spawn menu has been open once, and never the waiting
    // hints below.
    if (control.isServerCtrl && RulesMenu::singleton->freeSpawnUnit)
        return hasSeenSpawnMenu ? std::nullopt : std::optional(Line::HintPlace);
    if (!control.weaponAllocated) return std::nullopt;
    if (control.IsRequestingZombie()) return Line::HintWaitingForZombie;
    // The host hands over only a soldier that the AI steers.
    return DataTemp::dataTemp->currentAISoldierAmount > 0 ? Line::HintWaitingForSoldier : Line::HintNoSoldierLeft;
}
