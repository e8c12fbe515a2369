#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// The round clock and the countdowns to each side's next spawns, all in whole seconds. Only the host counts down;
/// clients are told `time` each second.
class CountDown : public Component {
public:
    static inline Ref<CountDown> singleton;
    /// Each second of the clock, once `time` has moved on: whether this wave has a time limit that runs.
    static inline Event<bool> clockTicked;

    /// Left of the round, and run of it.
    static inline int time = 0;
    static inline int totalTime = 0;
    /// Until the first spawn, and until the next burst.
    static inline int zbStartTime = 0;
    static inline int zbSpawnTime = 0;
    static inline int huStartTime = 0;
    static inline int huSpawnTime = 0;

    /// Starts the clock, when the local player starts.
    void Inital(bool isServerMes);
    /// Loads all countdowns from the rules.
    void ResetRound();

private:
    void OnWake() override;
    void OnStart() override;
    void Countdown();
    void TimeCoundDown();
    void ZombieSpawnTime();
    void HumanSpawnTime();

    bool isServer = false;
};
