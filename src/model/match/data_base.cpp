/*
 * Holds the player's progress, settings and unlocked items for the whole process and keeps part of
 * them in a save file. OnWake makes the first instance the shared one, loads the file, fills in
 * what a new player lacks and then derives the frame rate and the unlocked skins and items. Level
 * and experience are each stored as two halves whose sum is the real value; gains go to the
 * correct half.
 */
#include "match/data_base.h"

#include <array>

#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "framework/core/security/guid.h"
#include "match/player_data.h"
#include "match/unique_list.h"

namespace {

constexpr const char* kSaveFile = "UserData.dat";
constexpr int kGameServerFrameRate = 30;
constexpr std::array kFrameRates{30, 60, 90, 120};
constexpr int kDefaultFrameRateChoice = 1;
constexpr int kHighestGraphicsLevel = 3;

/// The experience that a level takes.
struct LevelCost {
    int first;
    int growth;
};
constexpr LevelCost kLevelCost{200, 200}, kLevelCostOnIPhone{500, 1000};
constexpr int kLeastHalf = 100'000, kHalfLimit = 999'999;

constexpr int kLevelsBetweenSkins = 10;
constexpr std::uint8_t kFirstSkin = 1;
constexpr std::uint8_t kFreeSkin = 6;
constexpr std::array<std::uint8_t, 3> kGrenadeItems{1, 2, 3};

/// Pairs each saved field of the store with its member of the record.
template <class Store, class Data, class Visitor>
void ForEachSaved(Store& store, Data& data, Visitor visit) {
    visit(DataBase::playerName, data.playerNameD);
    visit(store.playerLevelRandom, data.playerLevelRamdomD);
    visit(store.playerLevelCorrect, data.playerLevelCorrectD);
    visit(store.playerExpRandom, data.playerExpRandomD);
    visit(store.playerExpCorrect, data.playerExpCorrectD);
    visit(store.autoFire, data.autoFireD);
    visit(store.sound, data.soundD);
    visit(store.showFps, data.showFpsD);
    visit(store.bloody, data.bloodyD);
    visit(store.blockChat, data.blockChatD);
    visit(store.graphicsLevel, data.graphicsLevelD);
    visit(store.sensitivity, data.sensitivityD);
    visit(store.maxFpsValue, data.maxFpsValueD);
    visit(store.alreadySetMaxFps, data.alreadySetMaxFpsD);
    visit(store.gameLanguage, data.languageD);
    visit(store.roundTypeS, data.roundTypeD);
    visit(store.humanSkinS, data.humanSkinD);
    visit(store.equipmentS, data.equipmentD);
    visit(store.dataHash, data.dataHashD);
}

/// Whether the halves of level and experience are so small that no sum or product of them overflows.
bool HasSaneProgress(const PlayerData& data) {
    constexpr int kLargestHalf = 100'000'000;
    constexpr int kLargestLevel = 1000;
    const std::array halves{data.playerLevelRamdomD, data.playerLevelCorrectD, data.playerExpRandomD,
                            data.playerExpCorrectD};
    // Two halves of at most 100,000,000 add up to 200,000,000, well within an int. This test has
    // to come before the sum below.
    if (std::ranges::any_of(halves, [](int half) { return half < -kLargestHalf || half > kLargestHalf; })) return false;
    const int level = data.playerLevelRamdomD + data.playerLevelCorrectD;
    // The same condition as in OnWake, which then draws new halves, so the saved level does not
    // matter.
    const bool getsFreshHalves = data.playerLevelRamdomD == 0 && data.playerExpRandomD == 0;
    return getsFreshHalves || (level >= 0 && level <= kLargestLevel);
}

/// Keeps a file that cannot be used from being overwritten.
void MoveAside(const Files::Path& file) {
    Files::Path aside = file.string() + ".bad";
    // Finds a free name, so earlier files survive: ".bad", then ".bad2", ".bad3" and so on.
    for (int count = 2; exists(aside); ++count) aside = fmt::format("{}.bad{}", file.string(), count);
    std::error_code failure;
    rename(file, aside, failure);
    if (failure) {
        Log::Error("The saved game {} cannot be read or moved: {}", file.string(), failure.message());
    } else {
        Log::Warning("The saved game cannot be read, and was moved to {}", aside.string());
    }
}

void DrawHalves(int& random, int& correct) {
    correct = Random::Range(kLeastHalf, kHalfLimit);
    // The halves cancel out, so a new player starts at 0. The random half is never 0 after a draw,
    // which lets OnWake take 0 as "not drawn yet".
    random = -correct;
}

bool SystemIsSimplifiedChinese() {
    const std::string locale = SystemLocale();
    return locale == "zh" || locale == "zh_CN" || locale == "zh_SG";
}

}  // namespace

void DataBase::OnWake() {
    // A scene loaded later may bring its own DataBase; that one goes, and the first keeps its
    // state.
    if (dataBaseScript) return Object().Destroy();
    dataBaseScript = this;
    Object().KeepAcrossScenes();

    Load();
    // Sets the default choice once, on the first start; the saved flag then protects the player's
    // own choice.
    if (!std::exchange(alreadySetMaxFps, true)) maxFpsValue = kDefaultFrameRateChoice;
    if (playerLevelRandom == 0 && playerExpRandom == 0) {
        DrawHalves(playerLevelRandom, playerLevelCorrect);
        DrawHalves(playerExpRandom, playerExpCorrect);
    }
    if (dataHash.empty()) {
        dataHash = Lattice::Guid::NewGuid().ToString();
        // Comes after the draws above, so a new player's halves are written together with the
        // hash.
        Save();
    }
    serverVersion = version;
    ApplyFrameRate();
    if (gameServer) Inital();
    language = SystemIsSimplifiedChinese() ? 1 : 0;
    InitialAvailableSkin();
    InitialAvailableItem();
}

void DataBase::Load() {
    const Files::Path file = Files::InDataFolder(kSaveFile);
    if (!exists(file)) return;
    const auto data = PlayerData::Decode(Files::Read(file).value_or(""));
    // Returns before any field is touched, so after an unusable file the store keeps the values it
    // had.
    if (!data || !HasSaneProgress(*data)) return MoveAside(file);

    ForEachSaved(*this, *data, [](auto& field, const auto& saved) { field = saved; });
    graphicsLevel = std::clamp(graphicsLevel, 0, kHighestGraphicsLevel);
    // The fields ending in S are the saved ones; the match works on these copies.
    roundType = roundTypeS;
    humanSkin = humanSkinS;
    equipment = equipmentS;
}

void DataBase::Save() const {
    PlayerData data;
    ForEachSaved(*this, data, [](const auto& field, auto& saved) { saved = field; });
    Files::Replace(Files::InDataFolder(kSaveFile), data.Encode());
}

// Puts the match state back to its start and drops any mode, difficulty and map chosen before, so
// choices for the next match must be written after it.
void DataBase::Inital() {
    groupData = nullptr;
    groupHuTargetOff = Commander = CommanderZom = false;
    Soldier = true;
    selfCamp.clear();

    moneyTemp = grenadeTemp = 0;
    cursorMenus = 1;
    gameMode = gameDifficulty = gameMap = 0;
    allowChangeRules = false;
    networkInfo.networkType = kLocalNetwork;
    // Takes the scene from a fresh NetworkInfo, so the default stands in one place.
    networkInfo.onlineScene = NetworkInfo().onlineScene;
}

void DataBase::ApplyFrameRate() const {
    // Load does not clamp this value, so it is checked here: 3 gives 120 frames, while 7 falls
    // back to choice 1, which is 60. A game server ignores the choice.
    const bool known = maxFpsValue >= 0 && maxFpsValue < std::ssize(kFrameRates);
    Application::targetFrameRate =
        gameServer ? kGameServerFrameRate : kFrameRates[known ? maxFpsValue : kDefaultFrameRateChoice];
}

int DataBase::GetTargetExp() const {
    const LevelCost cost = Application::CurrentPlatform() == Platform::IPhone ? kLevelCostOnIPhone : kLevelCost;
    // At level 3 this is 200 + 3 * 200 = 800, or 500 + 3 * 1000 = 3500 on an iPhone.
    return cost.first + GetPlayerLevel() * cost.growth;
}

void DataBase::AddPlayerExp(int addValue) {
    playerExpCorrect += addValue;
    CalculatePlayerlevel();
}

void DataBase::CalculatePlayerlevel() {
    while (GetPlayerLevel() < kLevelCap) {
        // Read before the level rises, because the cost grows with it. Off the iPhone, 700
        // experience at level 0 pays 200 and then 400, which leaves level 2 with 100 towards the
        // next 600. At the level cap the experience is reset instead.
        const int target = GetTargetExp();
        if (GetPlayerExp() < target) return;
        playerExpCorrect -= target;
        AddPlayerLevel(1);
    }
    ResetPlayerExp();
}

void DataBase::AddAvailableSkin(std::uint8_t id) { AddOnce(availableSkin, id); }

void DataBase::AddAvailableItem(std::uint8_t id) { AddOnce(availableItem, id); }

bool DataBase::CheckAvailableSkin(std::uint8_t id) const { return Contains(availableSkin, id); }

void DataBase::InitialAvailableSkin() {
    for (std::uint8_t skin = kFirstSkin; skin < kFreeSkin; ++skin) {
        // Skins 1 to 5 open at levels 0, 10, 20, 30 and 40, so level 25 has skins 1, 2 and 3,
        // besides the free skin 6.
        if (GetPlayerLevel() >= (skin - kFirstSkin) * kLevelsBetweenSkins) AddAvailableSkin(skin);
    }
    AddAvailableSkin(kFreeSkin);
}

void DataBase::InitialAvailableItem() {
    for (const std::uint8_t item : kGrenadeItems) AddAvailableItem(item);
}

void DataBase::AddAdsItem(ItemType type, std::uint8_t index) { AddOnce(adsItemList, {type, index}); }

bool DataBase::CheckAdsItem(ItemType type, std::uint8_t index) const { return Contains(adsItemList, {type, index}); }

void DataBase::ResetEquipData() {
    ClearAvailableSkin();
    ClearAvailableItem();
    // Reads back every saved field, not just the equipment, so unsaved changes to progress or
    // settings are lost. It precedes the skins because they depend on the loaded level. Items in
    // adsItemList stay.
    Load();
    InitialAvailableSkin();
    InitialAvailableItem();
}
