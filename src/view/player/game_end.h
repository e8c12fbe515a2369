#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Label;

/// The end of a whole match, should the host declare one. No rule does: rounds go on, each closed by the score board.
class GameEnd : public Component {
public:
    static inline Ref<GameEnd> endScript;

    // Set by the scene.
    Ref<SceneObject> screen;
    Ref<Label> resultT, expT, playersT;

    /// The match has ended here, at the same moment as `DataTemp::hasEnded`.
    bool isEnded = false;
    /// The local player's deaths in this match.
    int deadTimes = 0;

    /// Ends the match, once, and reports this player's row to the host. A defeat halves the earnings.
    void SendPlayerInfo(bool isVictory);
    /// Shows the rows that the host has so far. Any player can make the host send rows, so before the end they are
    /// ignored.
    void ShowPlayersInfo(const std::vector<std::string>& playerName, const std::vector<int>& deaths,
                         const std::vector<int>& income) const;

private:
    void OnStart() override;
};
