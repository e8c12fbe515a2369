#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// What the save file holds. The members are named as its keys, spelling and all.
struct PlayerData {
    std::string playerNameD = "Player";
    int playerLevelRamdomD = 0;
    int playerLevelCorrectD = 0;
    int playerExpRandomD = 0;
    int playerExpCorrectD = 0;
    bool autoFireD = false;
    bool soundD = true;
    bool showFpsD = false;
    bool bloodyD = true;
    bool blockChatD = false;
    int graphicsLevelD = 1;
    float sensitivityD = 0.5f;
    int maxFpsValueD = 1;
    bool alreadySetMaxFpsD = false;
    int languageD = 0;
    std::uint8_t roundTypeD = 0;
    std::uint8_t humanSkinD = 1;
    std::uint8_t equipmentD = 0;
    std::string dataHashD;

    /// One compact JSON object, in Base64.
    std::string Encode() const;
    /// A missing key keeps its default. Nothing for bad Base64, bad JSON or a value of the wrong kind.
    static std::optional<PlayerData> Decode(std::string_view file);
};
