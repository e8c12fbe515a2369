#pragma once

#include "engine/scene/component.h"

/// What is kept for the end of the match. The end that players see is the score board's.
class GameEnd : public Component {
public:
    static inline Ref<GameEnd> endScript;

    /// Units stop their work while this is set. A match goes on round after round, so nothing sets it.
    bool isEnded = false;
    /// The local player's deaths in this match.
    int deadTimes = 0;

    static bool HasEnded() { return endScript && endScript->isEnded; }

private:
    void OnStart() override { endScript = this; }
};
