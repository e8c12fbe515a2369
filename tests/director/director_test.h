#pragma once

#include "director/ai_main.h"
#include "director/ai_system.h"
#include "director/count_down.h"
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/dropdown.h"
#include "support/hosted_match.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

// The director's managers in whichever process asks.
inline RulesMenu& LiveRules() { return *RulesMenu::singleton; }
inline WaveManager& Waves() { return *WaveManager::waveManagerScript; }
inline AIMain& Director() { return AISystem::Director(); }

class DirectorTest : public HostedMatch {
protected:
    static void Pick(RuleControl control, int index) { LiveRules().controls[control]->SetValue(index); }
    static int Picked(RuleControl control) { return LiveRules().controls[control]->Value(); }

    static void EndWave(WaveManager::Result result) {
        WaveManager::SendWaveComplete(result);
        ASSERT_TRUE(AdvanceUntil([] { return !Waves().waveStarted; }, 1s));
    }
    /// As the score board's restart control does.
    static void StartNextWave() {
        Advance(3s);
        Waves().ResetRound();
        ASSERT_TRUE(AdvanceUntil([] { return Waves().waveStarted; }, 1s));
    }
    /// Plays up to a condition while zombies die as they come, so that only the objective decides.
    static bool AdvanceUnopposedUntil(const std::function<bool()>& condition, Seconds limit) {
        return AdvanceUntil(
            [&] {
                for (const auto& zombie : Snapshot(Match().zombiePool)) zombie->RemoveUnit();
                return condition();
            },
            limit);
    }
};
