#pragma once

#include <cstdint>
#include "engine/scene/component.h"

#include "engine/scene/event.h"

class RecordBoard;

/// The start and end of waves as every peer sees them, and the host's step from one round to the next.
class WaveManager : public Component {
public:
    static inline Ref<WaveManager> waveManagerScript;

    /// How a wave ends: the argument of `WaveComplete`, and the meaning of the rule `timeover`.
    enum Result { kRulesReset, kVictory, kDefeat };

    /// Set by the scene, for those who look at the board from the rounds.
    Ref<RecordBoard> recordBoard;

    // What the views show of the rounds. Raised on every peer unless said otherwise.
    /// A wave starts: the last round's board closes, the adverts and the loadout are offered anew.
    static inline Event<> waveStarting;
    /// A wave starts that is not the first; with the number of rounds before it.
    static inline Event<int> waveStartBanner;
    /// A wave ends, with its `Result`.
    static inline Event<int> waveCompleteBanner;
    /// Asked as a wave starts: set to true while this peer's loadout menu is open, which then stays as it is.
    static inline Event<bool&> loadoutOpenAsked;
    /// The loadout is due, with the budget that a first loadout starts from; when this player is a hero (true), the
    /// menu only takes its weight, and `heroLoadoutDue` follows.
    static inline Event<std::int64_t, bool> loadoutDue;
    /// This peer's soldier lived through a won wave: one more weight for its loadout.
    static inline Event<> extraWeightGained;
    /// The loadout is due and this player is a hero, who picks from the hero menu instead.
    static inline Event<> heroLoadoutDue;
    /// Host: a wave ends while the host has frozen the zombies.
    static inline Event<> freezeEnds;
    /// A wave is decided: whether it was won.
    static inline Event<bool> waveDecided;
    /// The board of the decided wave is due.
    static inline Event<> recordDue;
    /// Client: asked to begin the next round, which the host does.
    static inline Event<> restartAwaited;

    bool waveStarted = false;
    /// Rounds started in this match.
    int wavesCurrent = 0;
    /// The victory level, by which zombies grow.
    int wavesVictory = 1;

    bool IsVictoryLastWave() const { return isVictoryLastWave; }
    bool IsWinStreak() const { return winStreak > 1; }

    /// `wave` counts the rounds before this one. Does nothing while a wave runs.
    void WaveStart(int wave);
    /// `value` is a `Result`. Does nothing unless a wave runs.
    void WaveComplete(int value);
    /// On the host, begins the next round; on a client, says who does. Ignored within 3 s of the last time.
    void ResetRound();

    /// Host: ends the running wave on all peers.
    static void SendWaveComplete(int result);
    /// Host: tells all peers what their score boards say about the match.
    void SendRecordBoardInfo() const;

private:
    void OnWake() override;
    void RaiseVictoryLevel();
    void TurnOnWeaponAllocateMenu();
    void GetSoldierPositionDelay();
    void ShowRecordBoard();
    void ExtraWeight();
    void AddExtraWeight();
    Routine ResetRoundCD();
    bool IsLastOnlineRound() const;

    bool resetRoundCD = false;
    bool isVictoryLastWave = false;
    int winStreak = 0;
};
