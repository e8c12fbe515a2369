/*
 * Plays the title scene and a hosted match without a window and checks what adverts, their
 * cool-downs and item choices do to the player's store. The title tests click widgets by path and
 * advance the clock past an advert's length, then compare the store with what the widgets show.
 * Visiting the scene again stands for coming back from a match, while a restart leaves only the
 * files, which tells saved state from unsaved.
 */
#include <fmt/chrono.h>

#include "engine/ui/button.h"
#include "frontend/ads/ads_cooldown.h"
#include "frontend/ads/ads_manager.h"
#include "frontend/ads/in_game_ads.h"
#include "frontend/ads/local_ads.h"
#include "frontend/inventory/loadout_selectors.h"
#include "frontend/title_test.h"
#include "support/hosted_match.h"

namespace {

const std::string kSwat = "Panels/Inventory/Panel/Pages/Characters/Item2/Buttons/";
const std::string kElite = "Panels/Inventory/Panel/Pages/Characters/Item6/Buttons/";

bool IsUsable(const std::string& path) { return WidgetAt(path).Get<Button>().IsUsable(); }

TEST_F(Title, AFinishedAdvertGrantsATrialThatIsNotSavedAndCoolsDown) {
    Visit();
    ClickOn("MainButtons/Choices/Inventory");
    ClickOn(kElite + "Equip");
    EXPECT_EQ(Store().humanSkinS, 6);

    // Accepts the offer and then skips the advert. The clock still runs for the advert's full
    // length, so that a reward arriving late would show up in the check.
    ClickOn(kSwat + "Try");
    Answer("Notices/TrialOffer", 1);
    ClickOn("Notices/Advert/Panel/Header/Skip");
    Answer("Notices/AdvertFailed");
    Advance(LocalAds::kLength);
    EXPECT_FALSE(IsUsable(kSwat + "Equip")) << "a skipped advert grants nothing";

    ClickOn(kSwat + "Try");
    Answer("Notices/TrialOffer", 1);
    Advance(LocalAds::kLength);
    Answer("Notices/TrialGranted");
    ClickOn(kSwat + "Equip");
    // The trial skin 2 is worn in humanSkin, while humanSkinS keeps the 6 equipped before, which
    // is what the restart below returns to.
    EXPECT_EQ(std::pair(+Store().humanSkin, +Store().humanSkinS), std::pair(2, 6));
    EXPECT_TRUE(Store().CheckAvailableSkin(2));
    EXPECT_EQ(TextIn(WidgetAt(kSwat + "Equip")), "Equipped");
    EXPECT_EQ(TextIn(WidgetAt(kElite + "Equip")), "Equip");

    Visit();
    EXPECT_EQ(Store().humanSkin, 2) << "the trial outlasts a match";

    Restart();
    ClickOn("MainButtons/Choices/Inventory");
    EXPECT_EQ(Store().humanSkin, 6);
    // The cool-down survives the restart although the trial does not. Item3 can still be tried, so
    // the wait belongs to one skin and not to them all.
    EXPECT_FALSE(IsUsable(kSwat + "Equip") || IsUsable(kSwat + "Try"));
    EXPECT_TRUE(IsUsable("Panels/Inventory/Panel/Pages/Characters/Item3/Buttons/Try"));
}

TEST_F(Title, CooldownsRunWhileTheGameIsClosedAndADamagedFileCountsAsMissing) {
    const auto file = [](std::chrono::minutes ago) {
        const auto then = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - ago);
        return fmt::format(R"({{"dataList":[{{"id":"a","remainingHours":10}}],"lastDateTime":"{:%m/%d/%Y %H:%M:%S}"}})",
                           fmt::localtime(then));
    };
    // The time passed comes off the 10 hours: 270 minutes are 4.5 hours and leave 5.5, while 11
    // hours leave 0 and not -1. A date five hours ahead leaves 10 and does not lengthen the wait
    // to 15. An expected -1 means that there is no entry.
    const std::pair<std::string, double> cases[] = {
        {file(270min), 5.5}, {file(11h), 0},
        {file(-5h), 10},     {R"({"dataList":[{"id":"a")", -1},
        {"[]", -1},          {R"({"dataList":[{"id":"a","remainingHours":10}],"lastDateTime":"yesterday"})", -1}};
    for (const auto& [content, hours] : cases) {
        Files::Replace(folder / "AdsData.dat", content);
        Visit();
        const auto* entry = AdsCooldown::Singleton->GetItemData("a");
        EXPECT_NEAR(entry ? entry->remainingHours.count() : -1, hours, 0.1) << content;
    }
}

TEST_F(Title, ExperienceIsOfferedAfterAMatchBelowLevelThirty) {
    Visit();
    EXPECT_FALSE(Shows("Notices/ExpOffer"));
    Store().QuitAfterFinishRound = true;
    Visit();
    Answer("Notices/ExpOffer", 1);
    Advance(LocalAds::kLength);
    Answer("Notices/ExpEarned");
    Store().Load();
    EXPECT_EQ(std::pair(Store().GetPlayerLevel(), Store().GetPlayerExp()), std::pair(2, 400));
    EXPECT_EQ(TextIn(WidgetAt("MainButtons/Profile/Level")), "Lv.2");
    // The full bar is 176 wide and level 2 takes 600 points, so 400 points fill about 117.3 of it.
    EXPECT_NEAR(WidgetAt("MainButtons/Profile/Level/ExpTrack/Exp").Widget().size.x, 176 * 400 / 600.0, 0.01);

    Store().AddPlayerLevel(28);
    Store().Save();
    Visit();
    EXPECT_FALSE(Shows("Notices/ExpOffer"));
}

TEST_F(Title, TheAdvertPlacementFollowsTheSoundSetting) {
    Settings::Override("platform.kind = 'iphone'");
    Visit();
    EXPECT_EQ(AdsManager::singleton->Placement(), "iOS_Rewarded");
    Store().sound = false;
    StepFrame();
    EXPECT_EQ(AdsManager::singleton->Placement(), "iOS_Rewarded_Mute");
}

TEST_F(HostedMatch, TheGrenadeSelectorCyclesOnlyThroughWhatThePlayerHas) {
    Host({.quiet = true});
    ChangeItem& selector = *Scene::FindComponent<ChangeItem>(Inactive::Include);
    Store().availableItem = {1, 3};
    // With 1 and 3 owned, 1 steps over 2 to 3, and 3 wraps round to 1. From 2, which is not owned,
    // the choice stays put.
    for (const auto& [from, to] : {std::pair{1, 3}, {3, 1}, {2, 2}}) {
        Store().equipment = static_cast<std::uint8_t>(from);
        selector.OnChangeItem();
        EXPECT_EQ(Store().equipment, to);
        EXPECT_EQ(selector.molotovIcon->ActiveSelf(), to == 3);
    }
}

TEST_F(HostedMatch, SupportButtonsGoDarkAsTheHostRunsOutAndComeBackWithTheWave) {
    Host({.quiet = true});
    GiveHostSoldier();
    InGameAds& menu = *InGameAds::singleton;
    const auto buttons = menu.adsMenu->GetAllInChildren<InGameAdsButton>(Inactive::Include);
    ASSERT_EQ(buttons.size(), 3U);
    const auto usable = [&] {
        menu.TurnOnAdsMenu();
        Advance(0.1s);
        return std::ranges::count_if(buttons,
                                     [](auto button) { return button->Object().template Get<Button>()->interactable; });
    };
    // Both taps fall within one frame, before the menu is seen to close, and must count as one
    // use.
    const auto tapTwice = [&](int index) {
        for (int tap = 0; tap < 2; ++tap) buttons[index]->Object().Get<Button>()->Click();
        Advance(0.2s);
        EXPECT_FALSE(menu.adsMenu->ActiveSelf());
    };

    // The first button bears two uses: 3 buttons are usable before each and 2 after the second.
    // One use of the second button then darkens the last two together, taking the count from 2 to
    // 0.
    for (const auto& [index, left] : {std::pair{0, 3}, {0, 3}, {1, 2}}) {
        EXPECT_EQ(usable(), left);
        tapTwice(index);
    }
    EXPECT_EQ(usable(), 0);
    menu.resetAdItems.Raise();
    EXPECT_EQ(usable(), 3);
}

}  // namespace
