#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/scene/component.h"

class InGameAds;
class Label;
struct PlayerStats;
enum class Line : int;

/// One row of the score board.
class PlayerElementUI : public Component {
public:
    /// `playerAssist` shows the heals.
    Ref<Label> playerName, playerScore, playerKill, playerAssist, playerDamage, playerStun, playerHeadshot,
        playerSpecialZ;
};

/// A column of the score board: its title, its cell in each row and, for all but the name, the number that it shows.
struct ScoreColumn {
    Line title;
    Ref<Label> PlayerElementUI::*cell;
    double (*value)(const PlayerStats&) = nullptr;
};

/// The board's columns, left to right, the name first.
std::span<const ScoreColumn> ScoreColumns();

/// Ranks the players, during a wave on request and after it with the result, and awards the round's experience.
class RecordBoard : public Component {
public:
    // Set by the scene. `buttons` follow a result; `closeButton` is for the view during a wave.
    Ref<SceneObject> recordBoard, buttons, closeButton, gameOverMsg, playerElementContent;
    Ref<Label> resultT, detailT, expT, timeT;
    /// Which side won the round, beside the result, which is the humans' even to a player who rose as a zombie.
    Ref<Label> winnerT;
    Color normalColor, highlightColor, deadColor, heroColor;
    Ref<InGameAds> inGameAds;
    /// Of the map that this scene is; -1 for none of them.
    int mapIndex = -1;

    /// Whether the last round was won.
    bool result = false;
    /// As last worked out, until it is awarded.
    int exp = 0;

    /// Shows the round's result and adds its experience to the profile.
    void CauculateAndShowRecord();
    /// Opens or closes the board while a wave runs.
    void RecordBoardButtonClick();
    void RefreshRecordBoard();
    void EnableRecordBoard();
    void DisableRecordBoard();

private:
    void OnWake() override;
    void OnFrame() override;
    void MatchRows(std::size_t count);
    void FillRows(const std::vector<PlayerStats>& ranked);
    void ShowDetail();
    void WorkOutExp(int money);
    Routine ShowButtonsLater();
    std::string Winner() const;

    std::vector<Ref<PlayerElementUI>> playerElementList;
    /// The last round in which this player steered a zombie, and no soldier after it.
    int zombieRound = -1;
};
