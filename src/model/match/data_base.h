#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class GroupData;

/// The player's profile and settings, and the choices for the next match. One lives for the whole run, on every
/// process but the master server. Whoever changes a saved field calls `Save`.
class DataBase : public Component {
public:
    static inline Ref<DataBase> dataBaseScript;

    /// Saved.
    static inline std::string playerName = "Player";
    /// The local player's side, while in a match.
    static inline std::string selfCamp;
    // The roles. Every player is a soldier; nothing chooses a commander.
    static inline bool Soldier = true;
    static inline bool Commander = false;
    static inline bool CommanderZom = false;
    static inline Ref<GroupData> groupData;
    static inline bool groupHuTargetOff = false;

    enum class ItemType : std::int32_t { Character, Equipment, Tracer, Other };
    struct AdsItem {
        ItemType itemType;
        std::uint8_t itemIndex;
        bool operator==(const AdsItem&) const = default;
    };

    /// Values of `networkType`.
    enum NetworkKind { kLocalNetwork, kOnline };
    struct NetworkInfo {
        int networkType = kLocalNetwork;
        /// This device hosts.
        bool isServer = false;
        /// The match's scene.
        std::string onlineScene = "Isolated";
        /// The host to join.
        std::string ip;
        int port = 7777;
    };

    static constexpr int kLevelCap = 40;

    // The process
    std::string version = "1.0.0";
    /// Loaded when a match's connection fails.
    std::string offlineScene = "MainMenu";
    /// This process is a dedicated game server.
    bool gameServer = false;
    /// Whether this process is a dedicated game server, which nobody watches: false before the store is made.
    static bool IsGameServer() { return dataBaseScript && dataBaseScript->gameServer; }
    /// The host checks its players' clocks.
    bool antiCheat = false;
    /// 1 when the system's language is Simplified Chinese, else 0: picks the form of texts that are built in code.
    int language = 0;

    // The profile, all saved. Level and experience are each the sum of two halves, which hides them from a search
    // of the memory.
    int playerLevelRandom = 0;
    int playerLevelCorrect = 0;
    int playerExpRandom = 0;
    int playerExpCorrect = 0;
    /// An anonymous device id.
    std::string dataHash;

    // The settings, all saved
    bool autoFire = false;
    bool sound = true;
    bool showFps = false;
    bool bloody = true;
    bool blockChat = false;
    bool alreadySetMaxFps = false;
    /// 0 to 3.
    int graphicsLevel = 1;
    /// 0 to 3, for 30, 60, 90 or 120 frames a second.
    int maxFpsValue = 1;
    /// 0 follows the system.
    int gameLanguage = 0;
    float sensitivity = 0.5f;

    // The equipment in use, and the saved choice. They differ while an item is on trial.
    std::uint8_t roundType = 0;
    std::uint8_t humanSkin = 1;
    std::uint8_t equipment = 0;
    std::uint8_t roundTypeS = 0;
    std::uint8_t humanSkinS = 1;
    std::uint8_t equipmentS = 0;
    std::vector<std::uint8_t> availableSkin;
    std::vector<std::uint8_t> availableItem;
    /// Unlocked by adverts for the rest of this run.
    std::vector<AdsItem> adsItemList;

    // The next or current match
    /// A `Rules::Preset`.
    int gameMode = 0;
    int gameDifficulty = 0;
    int gameMap = 0;
    /// Sandbox: the rules may be changed, and loadouts are not checked.
    bool allowChangeRules = false;
    bool soloMode = false;
    NetworkInfo networkInfo;

    // While in a match
    /// Still set at the title scene when the match was not left through its exit.
    bool inGame = false;
    /// The last match was left through its exit.
    bool QuitAfterFinishRound = false;
    /// Open menus. Play input stops unless it is 0.
    int cursorMenus = 1;
    int moneyTemp = 0;
    /// The item button shows while this is above 0.
    int grenadeTemp = 0;
    /// The allowance of the second item key. Nothing grants any.
    int inGrenade = 0;

    // The way online
    /// What the master server answered.
    std::string serverVersion = "Default";
    bool serverVersionCheckResponsed = false;
    int fastestIpIndex = 0;
    bool hasPing = false;

    /// Changes nothing without a save file. One that cannot be decoded is moved aside, with a warning.
    void Load();
    /// A failure is logged and leaves the old file.
    void Save() const;
    /// Resets the match choices.
    void Inital();
    /// Limits the frame rate as `maxFpsValue` says.
    void ApplyFrameRate() const;

    int GetPlayerLevel() const { return playerLevelRandom + playerLevelCorrect; }
    int GetPlayerExp() const { return playerExpRandom + playerExpCorrect; }
    /// The experience that the next level takes.
    int GetTargetExp() const;
    /// Also raises the level.
    void AddPlayerExp(int addValue);
    void AddPlayerLevel(int addValue) { playerLevelCorrect += addValue; }
    void ResetPlayerExp() { playerExpCorrect = -playerExpRandom; }
    /// Spends experience on as many levels as it buys. At the cap it is always 0.
    void CalculatePlayerlevel();

    void AddAvailableSkin(std::uint8_t id);
    void AddAvailableItem(std::uint8_t id);
    bool CheckAvailableSkin(std::uint8_t id) const;
    void ClearAvailableSkin() { availableSkin.clear(); }
    void ClearAvailableItem() { availableItem.clear(); }
    /// Adds the skins that the level allows.
    void InitialAvailableSkin();

    void AddAdsItem(ItemType type, std::uint8_t index);
    bool CheckAdsItem(ItemType type, std::uint8_t index) const;
    void ClearAdsItem() { adsItemList.clear(); }
    /// Ends every trial: back to the saved equipment and to what the level allows.
    void ResetEquipData();

    // Required of this class, though nothing in this program calls these.
    std::vector<std::uint8_t>& GetAvailableSkinList() { return availableSkin; }
    std::vector<std::uint8_t>& GetAvailableItemList() { return availableItem; }

private:
    void OnWake() override;
    void InitialAvailableItem();
};
