/*
 * Plays through the offline side of the title scene by clicking, typing and choosing as a player
 * would, then checks the widgets, the shared values behind Store() and the engine's global state.
 * Tests that override settings or the screen size do so before Visit(), so that the scene comes up
 * with them. Restart() stands for a new run of the game, and what is expected after it has to come
 * back from saved data.
 */
#include "engine/audio/audio_device.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "frontend/display/game_pause_timer.h"
#include "frontend/display/set_resolution.h"
#include "frontend/menu_colors.h"
#include "frontend/setting_menu.h"
#include "frontend/shop/military_menu.h"
#include "frontend/shop/store_menu.h"
#include "frontend/start_menu.h"
#include "frontend/title_test.h"
#include "match/net_discovery.h"
#include "support/ports.h"

namespace {

// Looks the row up afresh at each call, so it still works after Restart() has replaced the scene.
// The name must exist, as the result is dereferenced unchecked.
ui::Node Setting(const char* name) { return *WidgetAt("Panels/Settings").Object().FindDescendant(name); }

TEST_F(Title, TheChosenMatchIsDescribedAndHosted) {
    // Ports that are free at this moment keep hosting from clashing with another program on the
    // machine.
    Settings::Override(fmt::format("[network]\nport = {}\ndiscovery_port = {}", FreePort(), FreePort()));
    Visit();
    ClickOn("MainButtons/Choices/LocalGame");
    ClickOn("Panels/LocalChoices/Create");
    const ui::Node choices = WidgetAt("Panels/CreateGame/Sides/Choices");
    // The last option is the one that counts: 16 puts "Ancient" into the network info at once, and
    // going back to 0 must replace it, as the "Isolated" loading title shows.
    Choose(choices["Map"], 16);
    EXPECT_EQ(Store().networkInfo.onlineScene, "Ancient");
    Choose(choices["Map"], 0);
    // Mode 4 turns allowChangeRules on. Mode 1, chosen next, has to turn it off again, which is
    // checked once the match scene is up.
    Choose(choices["Mode"], 4);
    EXPECT_TRUE(Store().allowChangeRules);
    Choose(choices["Mode"], 1);
    Choose(choices["Difficulty"], 2);
    Choose(choices["Solo"], 1);
    ClickOn("Panels/CreateGame/Buttons/Start");
    EXPECT_EQ(TextIn(WidgetAt("Loading/Title")), "Isolated");
    EXPECT_EQ(TextIn(WidgetAt("Loading/Des")), "Survival - Hard");

    ASSERT_TRUE(AdvanceUntil([] { return Scene::CurrentName() == "Isolated"; }, 1s));
    EXPECT_TRUE(Store().networkInfo.isServer && Store().soloMode && !Store().allowChangeRules);
    EXPECT_EQ(std::pair(Store().gameMode, Store().gameDifficulty), std::pair(1, 2));
}

TEST_F(Title, ThePlayWindowKeepsItsChoicesAfterAMatchAndARestart) {
    Settings::Override(fmt::format("[network]\nport = {}\ndiscovery_port = {}", FreePort(), FreePort()));
    Visit();
    ClickOn("MainButtons/Tabs/Play");
    // A lambda and not a stored node, because each round of the loop loads a new title scene and
    // an old node would belong to the one before.
    const auto choices = [] { return WidgetAt("Panels/CreateGame/Sides/Choices"); };
    const std::pair<const char*, int> chosen[] = {{"Map", 3}, {"Mode", 2}, {"Difficulty", 1}, {"Solo", 1}};
    for (const auto& [name, option] : chosen) Choose(choices()[name], option);
    ClickOn("Panels/CreateGame/Buttons/Start");
    ASSERT_TRUE(AdvanceUntil([] { return Scene::CurrentName() == "Village"; }, 1s));

    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        // As after leaving through the match's exit, which tells of no lost connection.
        Store().inGame = false;
        if (restarted) {
            Restart();
        } else {
            Visit();
        }
        // Read before the Play tab is clicked, so the choices must be restored when the scene
        // loads, not when the panel opens.
        for (const auto& [name, option] : chosen) EXPECT_EQ(choices()[name].Get<Dropdown>().Value(), option) << name;
        ClickOn("MainButtons/Tabs/Play");
        ClickOn("Panels/CreateGame/Buttons/Start");
        // Nothing is chosen in this round, so the text comes from the kept options: mode 2 reads
        // "Evacuation" and difficulty 1 "Normal".
        EXPECT_EQ(TextIn(WidgetAt("Loading/Des")), "Evacuation - Normal");
        ASSERT_TRUE(AdvanceUntil([] { return Scene::CurrentName() == "Village"; }, 1s));
        EXPECT_EQ(std::tuple(Store().gameMap, Store().gameMode, Store().gameDifficulty, Store().soloMode),
                  std::tuple(3, 2, 1, true));
    }
}

TEST_F(Title, AFruitlessOrCancelledSearchLeadsBackToTheMainButtons) {
    // Broadcasting to the loopback address keeps the search on this machine, where nobody answers
    // on the free port.
    Settings::Override(fmt::format("[network]\ndiscovery_port = {}\nbroadcast_address = '127.0.0.1'", FreePort()));
    Visit();
    ClickOn("MainButtons/Choices/LocalGame");
    ClickOn("Panels/LocalChoices/Join");
    // Together the two steps bracket the time limit: still searching at 14 s, given up by 15.1 s.
    Advance(14s);
    EXPECT_TRUE(NetDiscovery::singleton->IsSearching());
    Advance(1.1s);
    EXPECT_FALSE(NetDiscovery::singleton->IsSearching());
    Answer("Notices/NoHost");
    EXPECT_TRUE(Shows("MainButtons"));

    // The cancelled search is then left for 16 s, longer than the limit, so a timer that outlived
    // StopSearching would bring up the NoHost notice.
    StartMenu::startMenuScript->JoinGame();
    StartMenu::startMenuScript->StopSearching();
    Advance(16s);
    EXPECT_FALSE(NetDiscovery::singleton->IsSearching());
    EXPECT_TRUE(Shows("MainButtons") && !Shows("Notices/NoHost"));
}

TEST_F(Title, ALostMatchIsReportedOnce) {
    Visit();
    // A title scene that loads with inGame still set takes the match as lost. The first Visit
    // reports it, and the next one must find nothing left to report.
    Store().inGame = true;
    Visit();
    Answer("Notices/Disconnected");
    Visit();
    EXPECT_FALSE(Shows("Notices/Disconnected"));
}

TEST_F(Title, OneTabIsOpenAtATimeAndEscapeAsksToQuit) {
    Visit();
    const auto lit = [](const std::string& tab) {
        return WidgetAt("MainButtons/Tabs/" + tab).Get<Button>().GetColor() == kChosenColor;
    };
    ClickOn("MainButtons/Tabs/Store");
    ClickOn("MainButtons/Tabs/Help");
    EXPECT_TRUE(Shows("Panels/Help") && lit("Help") && !Shows("Panels/Store") && !lit("Store"));
    ClickOn("Panels/Help/Tabs/Commander");
    EXPECT_TRUE(Shows("Panels/Help/Commander") && !Shows("Panels/Help/About"));
    // Clicking the tab of the open panel closes it, and the tab loses its colour along with it.
    ClickOn("MainButtons/Tabs/Help");
    EXPECT_FALSE(Shows("Panels/Help") || lit("Help"));
    ClickOn("MainButtons/Tabs/Play");
    // Leaving by the panel's own Back button must also unlight the tab, which was not clicked
    // itself.
    ClickOn("Panels/CreateGame/Buttons/Back");
    EXPECT_FALSE(lit("Play"));

    TapKey(Key::Escape);
    // Button 1 is the one that agrees; the game is then marked as quitting.
    Answer("Exit", 1);
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Title, EverySettingTakesEffectAndSurvivesARestart) {
    Visit();
    int materialChanges = 0;
    // Counts how often the material event is raised: all the changes below together must raise it
    // exactly once.
    SettingMenu::materialEvent.Add(Store(), [&] { ++materialChanges; });
    TypeInto(WidgetAt("MainButtons/Profile/NameRow/Name"), "Мара");
    ClickOn("MainButtons/Tabs/Settings");
    // Option 0 means on and 1 off for the switches, so Blood 1 gives bloody == false and Sound 1
    // gives volume 0. FrameRate 0 stands for 30 frames, and Language 5 is the sixth entry,
    // Russian.
    const std::pair<const char*, int> choices[] = {{"Graphics", 3}, {"FrameRate", 0}, {"ShowFps", 0}, {"Sound", 1},
                                                   {"Blood", 1},    {"AutoFire", 0},  {"Language", 5}};
    for (const auto& [name, option] : choices) Choose(Setting(name), option);
    Setting("Slider").Get<Slider>().SetValue(0.8f);
    Advance(0.6s);
    EXPECT_EQ(materialChanges, 1);

    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        if (restarted) {
            // These two are global and would outlive the restart in this process. Spoiling them
            // first means that the checks pass only if the saved values are read back.
            DataBase::playerName.clear();
            AudioDevice::volume = 1;
            Restart();
        }
        for (const auto& [name, option] : choices) EXPECT_EQ(Setting(name).Get<Dropdown>().Value(), option) << name;
        EXPECT_TRUE(Store().autoFire && !Store().bloody && Shows("Corner/Fps"));
        EXPECT_EQ(Application::targetFrameRate, 30);
        EXPECT_EQ(AudioDevice::volume, 0);
        EXPECT_EQ(Store().sensitivity, 0.8f);
        EXPECT_EQ(TextIn(WidgetAt("MainButtons/Profile/NameRow/Name/Placeholder")), "Мара");
        EXPECT_EQ(TextIn(WidgetAt("MainButtons/Tabs/Settings")), "Настройки");
    }
}

TEST_F(Title, AndroidWarnsOfHigherGraphicsAndFitsTheResolutionToThem) {
    Settings::Override("platform.kind = 'android'");
    Screen::width = 2400;
    Screen::height = 1080;
    Visit();
    // The height is brought down to 720 and the width follows in proportion: 2400 * 720 / 1080 =
    // 1600.
    EXPECT_EQ(SetResolution::setResolutionScript->scaled, (SetResolution::Size{1600, 720}));
    ClickOn("MainButtons/Tabs/Settings");
    Choose(Setting("Graphics"), 0);
    EXPECT_FALSE(Shows("Notices/GraphicsWarning"));
    Choose(Setting("Graphics"), 2);
    EXPECT_TRUE(Shows("Notices/GraphicsWarning"));
}

TEST_F(Title, OnlyALongPauseEndsTheTrials) {
    Visit();
    Store().AddAdsItem(DataBase::ItemType::Tracer, 3);
    // The limit itself still counts as a short pause: 1800 s keeps the trial item and loads
    // nothing, while 1801 s clears the list and starts loading the title.
    GamePauseTimer::Singleton->LoadMainMenu(1800s);
    EXPECT_FALSE(Store().adsItemList.empty() || Scene::IsLoadPending());
    GamePauseTimer::Singleton->LoadMainMenu(1801s);
    EXPECT_TRUE(Store().adsItemList.empty() && Scene::IsLoadPending());
}

TEST_F(Title, TheShopChargesOnlyWhatThePlayerCanAffordAndConfirms) {
    Visit();
    MilitaryMenu& military = *Scene::FindComponent<MilitaryMenu>();
    military.money = 4000;
    ClickOn("MainButtons/Tabs/Military");
    military.slider->SetValue(3);
    ClickOn("Panels/Military/Sides/Recruiting/Recruit");
    Answer("Notices/CannotRecruit");

    ClickOn("MainButtons/Tabs/Store");
    ClickOn("Panels/Store/Sides/Counter/Buy");
    Answer("Notices/SelectWeapon");
    const ui::Node weapon = WidgetAt("Panels/Store/Sides/Shelf/SPAS12");
    auto& tag = weapon.Get<GunInfo>();
    tag.cost = 1999;
    // The price is cut to a whole number: 1999 * 0.85 = 1699.15, shown as 1699.
    tag.Discount(0.85f);
    EXPECT_EQ(TextIn(weapon["Words/Price"]), "1699C\n(-15%)");
    ClickOn(weapon);
    EXPECT_THAT(Scene::FindComponent<StoreMenu>()->damage->text, testing::EndsWith("x8"));
    // The panel's slider sets how many are bought, here two.
    WidgetAt("Panels/Store").Get<Slider>().SetValue(2);
    ClickOn("Panels/Store/Sides/Counter/Buy");
    Answer("Notices/ConfirmPurchase", 1);
    Answer("Notices/Bought");
    // Two at the discounted price: 4000 - 2 * 1699 = 602. The sum also shows that the refused
    // recruiting took no money.
    EXPECT_EQ(military.money, 602);
    EXPECT_EQ(TextIn(WidgetAt("Panels/Military/Sides/Armoury/Stock/Content/SPAS12/Amount")), "x2");

    // A second click on the selected weapon deselects it, and the damage text goes back to its
    // blank form.
    ClickOn(weapon);
    EXPECT_EQ(Scene::FindComponent<StoreMenu>()->damage->text, "---");
}

}  // namespace
