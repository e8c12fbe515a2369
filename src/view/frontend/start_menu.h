#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

class Dropdown;
class Label;
struct DiscoveryResponse;

/// The title scene's way into a solo or local-network match, and its loading screen.
class StartMenu : public Component {
public:
    /// Empty outside the title scene.
    static inline Ref<StartMenu> startMenuScript;

    Ref<SceneObject> mainButton, startGameButton, startMenu1, inventoryMenu, gameList;
    /// Has a picture on itself, and the labels "Title" and "Des" below it.
    Ref<SceneObject> loading;
    Ref<SceneObject> searching, onlineLoading, exitUI;
    /// Dims the screen behind the four small windows.
    Ref<SceneObject> sureWin;
    Ref<SceneObject> joinWin, joinWinV, startFailed, disconnectedWin;
    /// In `disconnectedWin`, which says why the last match ended.
    Ref<Label> disconnectedTitle, disconnectedText;
    /// By map and by mode.
    std::vector<Ref<SceneObject>> mapImages, objectives;
    /// By map.
    std::vector<Sprite> loadingPictures;
    /// The create panel's choices, which the player finds as they were left, from one match or run to the next.
    struct Pickers {
        Ref<Dropdown> map, mode, difficulty, solo;
    };
    Pickers pickers;

    /// The scene of a map; that of the first for an unknown index.
    static std::string GetMapName(int index);

    void StartGameButton();
    void MultiplayerButton();
    void CreatGame();
    void GameBack();
    /// Hosts the chosen match.
    void StartGame();
    /// Searches the local network, and joins the first host that answers.
    void JoinGame();
    void SearchFailed();
    void StopSearching();
    void JoinFailed();
    void JoinFailedV();
    void StartFailed();
    void DisconnectedWindow(bool isActive);
    /// Tells the player when the last match ended without their leaving it.
    void DisconnectCheck();

    void ChangeMap(Ref<Dropdown> dropdown);
    void ChangeMode(Ref<Dropdown> dropdown);
    void ChangeDifficulty(Ref<Dropdown> dropdown);
    void SoloMode(Ref<Dropdown> dropdown);

    // An unknown index changes nothing.
    void LoadingChangeMap(int index);
    void LoadingChangeMode(int mode);
    void LoadingChangeDifficulty(int difficulty);
    void LoadingApplyModeAndDifficulty();
    /// For an online match, of which only the scene is known beforehand.
    void LoadingDescribeRoom(std::string_view scene);

    void InventoryMenu(bool isEnable);
    void DisableMainButton();
    /// Unless the games list is showing.
    void ShowMainButton();
    /// A link that the settings leave empty does nothing.
    void RateGame();
    void OpenPrivacyPolicy();
    void ExitBack();
    void Exit();

private:
    void OnWake() override;
    void ShowHostAnswered(const DiscoveryResponse& response);
    void OnStart() override;
    void OnFrame() override;
    void DescribeOwnChoices();
    /// Gives the store what the pickers show.
    void ApplyPickers();
    void StartHostDelay();
    void StartSearch();

    Ref<Label> loadingTitle, loadingDes;
    std::string modeText = "Checkpoint";
    std::string difficultyText = "Easy";
};
