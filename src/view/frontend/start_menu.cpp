/*
 * Leads from the title scene's buttons into a local match, as host or as guest. Choices go from
 * the pickers through the Change handlers to the store, to Preferences and to the loading screen.
 * Hosting runs from StartGame over a short timer to StartHostDelay, which loads the scene. Joining
 * runs from JoinGame to a host's answer or to SearchFailed, whichever comes first. The loading
 * screen's labels are looked up in OnStart, so the methods that write to them need it to have run.
 */
#include "frontend/start_menu.h"

#include "director/rules/rules.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "frontend/ads/ads_manager.h"
#include "frontend/languages.h"
#include "frontend/match_end_words.h"
#include "frontend/name_lines.h"
#include "frontend/visibility.h"
#include "hosting/arena_room_connector.h"
#include "match/data_base.h"
#include "match/map_names.h"
#include "match/net_discovery.h"

namespace {

// One index serves a map in both lists, so a map added to only one of them stops the build.
static_assert(kMapLines.size() == kMapNames.size());

/// Time for the next panel to be drawn.
constexpr Seconds kPanelDelay = 0.1s;
constexpr Seconds kSearchTime = 15s;

// Where the pickers' last choices are kept.
constexpr std::string_view kMapKey = "play.map";
constexpr std::string_view kModeKey = "play.mode";
constexpr std::string_view kDifficultyKey = "play.difficulty";
constexpr std::string_view kSoloKey = "play.solo";

DataBase& Store() { return *DataBase::dataBaseScript; }

bool IsIndexOf(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }

void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index) {
    // An index outside the list hides all the objects.
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

void OpenSetLink(std::string_view setting) {
    const std::string& address = Settings::Get(setting).Text();
    if (!address.empty()) OpenLink(address);
}

void StopDiscovery() {
    if (NetDiscovery::singleton) NetDiscovery::singleton->StopDiscovery();
}

}  // namespace

std::string StartMenu::GetMapName(int index) { return MapNameAt(index); }

void StartMenu::OnWake() {
    startMenuScript = this;
    NetDiscovery::hostAnswered.Add(*this, &StartMenu::ShowHostAnswered);
    ArenaRoomConnector::roomSceneLoading.Add(*this, [this] { onlineLoading->SetActive(true); });
}

void StartMenu::ShowHostAnswered(const DiscoveryResponse& response) {
    // Only the loading screen takes on the host's match. The store and the pickers keep the
    // player's own choices, which is why StartGame describes those again.
    LoadingChangeMap(response.gameMap);
    LoadingChangeMode(response.gameMode);
    LoadingChangeDifficulty(response.gameDifficulty);
    LoadingApplyModeAndDifficulty();
    loading->SetActive(true);
}

void StartMenu::OnStart() {
    Store().Inital();
    Store().soloMode = false;
    loadingTitle = loading->FindDescendant("Title")->Get<Label>();
    loadingDes = loading->FindDescendant("Des")->Get<Label>();
    // A choice that the tables no longer offer is clamped to one that they do.
    for (const auto& [picker, key] : {std::pair{pickers.map, kMapKey},
                                      {pickers.mode, kModeKey},
                                      {pickers.difficulty, kDifficultyKey},
                                      {pickers.solo, kSoloKey}}) {
        // Set silently, because ApplyPickers runs the four handlers once all the pickers are
        // filled.
        picker->SetValueSilently(Preferences::GetInt(key));
    }
    // Also writes a clamped choice back to Preferences, since each handler saves what its picker
    // shows.
    ApplyPickers();
    DescribeOwnChoices();
    DisconnectCheck();
}

void StartMenu::OnFrame() {
    // While a field has the keyboard, Escape does not open the exit window.
    if (Input::Pressed(Key::Escape) && !InputField::KeyboardTaken()) exitUI->SetActive(true);
}

void StartMenu::DisconnectCheck() {
    // Cleared, or the notice would come back with every visit until the next match.
    if (!std::exchange(Store().inGame, false)) return;
    const DataBase::NetworkInfo& network = Store().networkInfo;
    // The host of a local match has the same network type, so isServer is needed to tell a guest.
    const bool joinedLocally = network.networkType == DataBase::kLocalNetwork && !network.isServer;
    const MatchEndWords words = WordsOfMatchEnd(net::Manager::lastEnd, joinedLocally);
    disconnectedTitle->text = TextOf(words.title);
    disconnectedText->text = words.message;
    DisconnectedWindow(true);
}

void StartMenu::StartGameButton() {
    mainButton->SetActive(false);
    startGameButton->SetActive(true);
    Store().networkInfo.networkType = DataBase::kLocalNetwork;
}

void StartMenu::MultiplayerButton() { Store().networkInfo.networkType = DataBase::kOnline; }

void StartMenu::CreatGame() {
    HideAll({mainButton, startGameButton});
    startMenu1->SetActive(true);
}

void StartMenu::GameBack() {
    mainButton->SetActive(true);
    HideAll({startGameButton, startMenu1});
}

void StartMenu::StartGame() {
    // The play tab leads here without passing `StartGameButton`, and the language may have changed since the choices.
    // Other windows of the title reset the store's choices when they start, so the pickers give theirs again.
    Store().networkInfo.networkType = DataBase::kLocalNetwork;
    ApplyPickers();
    DescribeOwnChoices();
    loading->SetActive(true);
    After<&StartMenu::StartHostDelay>(kPanelDelay);
}

void StartMenu::StartHostDelay() {
    // Outlasts the load: DisconnectCheck reads it on the return to the title.
    Store().networkInfo.isServer = true;
    // ChangeMap has set this scene, by way of ApplyPickers in StartGame.
    Scene::Load(Store().networkInfo.onlineScene);
}

void StartMenu::JoinGame() {
    HideAll({mainButton, startGameButton});
    searching->SetActive(true);
    After<&StartMenu::StartSearch>(kPanelDelay);
    // Counted from now and not from the start of the search, which therefore gets about 14.9 of
    // the 15 s.
    After<&StartMenu::SearchFailed>(kSearchTime);
}

void StartMenu::StartSearch() {
    if (NetDiscovery::singleton) NetDiscovery::singleton->StartDiscovery();
}

void StartMenu::SearchFailed() {
    // Ends the search before the notice appears, so that it does not go on behind it.
    StopDiscovery();
    searching->SetActive(false);
    ShowAll({sureWin, joinWin});
}

void StartMenu::StopSearching() {
    // A pending failure timer means that the search has not yet ended by itself. It has to be
    // asked before the cancels below, after which the answer would be no.
    if (IsPending<&StartMenu::SearchFailed>()) StopDiscovery();
    // Without this, stopping within the first 0.1 s would still be followed by a search.
    Cancel<&StartMenu::StartSearch>();
    Cancel<&StartMenu::SearchFailed>();
    // Includes the failure notice, so this also leads back from a search that found nobody.
    HideAll({searching, sureWin, joinWin, startGameButton});
    mainButton->SetActive(true);
}

void StartMenu::JoinFailed() { HideAll({sureWin, joinWin}); }

void StartMenu::JoinFailedV() { HideAll({sureWin, joinWinV}); }

void StartMenu::StartFailed() { HideAll({sureWin, startFailed}); }

void StartMenu::DisconnectedWindow(bool isActive) { SetAllActive({sureWin, disconnectedWin}, isActive); }

void StartMenu::ApplyPickers() {
    ChangeMap(pickers.map);
    // Mode and difficulty each rewrite the shared line with the other's last text, so it is right
    // once both have run.
    ChangeMode(pickers.mode);
    ChangeDifficulty(pickers.difficulty);
    SoloMode(pickers.solo);
}

void StartMenu::ChangeMap(Ref<Dropdown> dropdown) {
    const int map = Store().gameMap = dropdown->Value();
    Preferences::SetInt(kMapKey, map);
    // Kept in step with the map here, because hosting loads the scene by this name.
    Store().networkInfo.onlineScene = GetMapName(map);
    ShowOnly(mapImages, map);
    LoadingChangeMap(map);
}

void StartMenu::ChangeMode(Ref<Dropdown> dropdown) {
    const int mode = Store().gameMode = dropdown->Value();
    Preferences::SetInt(kModeKey, mode);
    // The index is cast, so the picker's options must stand in the order of Rules::Preset.
    Store().allowChangeRules = static_cast<Rules::Preset>(mode) == Rules::Preset::Sandbox;
    ShowOnly(objectives, mode);
    LoadingChangeMode(mode);
    LoadingApplyModeAndDifficulty();
}

void StartMenu::ChangeDifficulty(Ref<Dropdown> dropdown) {
    Store().gameDifficulty = dropdown->Value();
    Preferences::SetInt(kDifficultyKey, dropdown->Value());
    LoadingChangeDifficulty(dropdown->Value());
    LoadingApplyModeAndDifficulty();
}

void StartMenu::SoloMode(Ref<Dropdown> dropdown) {
    // Here option 0 is off, the reverse of the switches in the settings menu.
    Store().soloMode = dropdown->Value() != 0;
    Preferences::SetInt(kSoloKey, dropdown->Value());
}

void StartMenu::DescribeOwnChoices() {
    LoadingChangeMap(Store().gameMap);
    LoadingChangeMode(Store().gameMode);
    LoadingChangeDifficulty(Store().gameDifficulty);
    LoadingApplyModeAndDifficulty();
}

void StartMenu::LoadingChangeMap(int index) {
    // Leaves before either is touched, so that picture and title keep showing the same map.
    if (!IsIndexOf(kMapLines, index)) return;
    // A map without a picture gets an empty sprite, or the last map's picture would stay under the
    // new title.
    loading->Get<Picture>()->sprite = IsIndexOf(loadingPictures, index) ? loadingPictures[index] : Sprite();
    loadingTitle->text = TextOf(kMapLines[index]);
}

// The present text goes in as the fallback, so an unknown mode keeps it.
void StartMenu::LoadingChangeMode(int mode) { modeText = NameOf(kModeLines, mode, modeText); }

void StartMenu::LoadingChangeDifficulty(int difficulty) {
    difficultyText = NameOf(kDifficultyLines, difficulty, difficultyText);
}

// Joins the two remembered halves, so a change to one keeps the other; at first they give
// "Checkpoint - Easy".
void StartMenu::LoadingApplyModeAndDifficulty() { loadingDes->text = modeText + " - " + difficultyText; }

void StartMenu::LoadingDescribeRoom(std::string_view scene) {
    LoadingChangeMap(MapIndexOf(scene));
    // Replaces only the label. The remembered mode and difficulty stay, and
    // LoadingApplyModeAndDifficulty brings them back.
    loadingDes->text = TextOf(Line::Multiplayer);
}

void StartMenu::InventoryMenu(bool isEnable) {
    mainButton->SetActive(!isEnable);
    inventoryMenu->SetActive(isEnable);
    // Ads are told of the opening only, and the menu works without an ads manager.
    if (isEnable && AdsManager::singleton) AdsManager::singleton->OnInventoryMenuOpened();
}

void StartMenu::DisableMainButton() { mainButton->SetActive(false); }

void StartMenu::ShowMainButton() {
    // A list that is not set counts as not showing.
    if (!gameList || !gameList->IsActive()) mainButton->SetActive(true);
}

void StartMenu::RateGame() {
    // On platforms other than these two nothing opens.
    if (Application::CurrentPlatform() == Platform::Android) OpenSetLink("links.android_store");
    if (Application::CurrentPlatform() == Platform::IPhone) OpenSetLink("links.ios_store");
}

void StartMenu::OpenPrivacyPolicy() { OpenSetLink("links.privacy_policy"); }

void StartMenu::ExitBack() { exitUI->SetActive(false); }

void StartMenu::Exit() { Application::Quit(); }
