#pragma once

#include "engine/scene/component.h"

class RecordBoard;

/// The start and end of waves as every peer sees them, and the host's step from one round to the next.
class WaveManager : public Component {
public:
    static inline Ref<WaveManager> waveManagerScript;

    /// How a wave ends: the argument of `WaveComplete`, and the meaning of the rule `timeover`.
    enum Result { kRulesReset, kVictory, kDefeat };

    // Set by the scene. Each banner has a child "Text".
    Ref<SceneObject> waveStartUI;
    Ref<SceneObject> waveCompleteUI;
    Ref<RecordBoard> recordBoard;
    Ref<SceneObject> restartMsgUI;  ///< Where the score board tells a client who starts the next round.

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
