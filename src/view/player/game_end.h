#pragma once

#include "engine/scene/component.h"

/// What is kept of a whole match's end. No rule ends a match: rounds go on, each closed by the score board, which is
/// the only end that a player sees.
class GameEnd : public Component {
public:
    static inline Ref<GameEnd> endScript;

    /// Never set: the score board closes each round, and no message ends the match here.
    bool isEnded = false;
    /// The local player's deaths in this match.
    int deadTimes = 0;

private:
    void OnStart() override;
};
