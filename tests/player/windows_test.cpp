/*
 * Checks how the windows on the player's canvas share the screen and the keyboard: which is drawn
 * over which, which one gets Enter, and what the Esc panel hides. The tests act through key taps
 * and button presses, then read the state of the scene objects.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "player/chat_manager.h"
#include "player/hero_menu.h"
#include "player/player_test.h"
#include "player/weapon_allocate_menu.h"

namespace {

using Windows = PlayedSoldier;

/// Where the canvas draws what holds `path`: later is over earlier.
int DrawnAt(std::string_view path) {
    const SceneObject& canvas = *Scene::Find("/Player/Canvas");
    // Sibling indices compare only under one parent, so this climbs to the direct child of the
    // canvas. For a banner that is `Banners`. The path must lie below the canvas, as the climb
    // ends nowhere else.
    Ref<SceneObject> object = Scene::Find(path);
    while (object->Parent() != &canvas) object = object->Parent();
    return object->SiblingIndex();
}

bool Typing() { return ChatManager::singleton->chatButton->Object().ActiveSelf(); }

TEST_F(Windows, TheWindowsLieOverTheRoundsBanners) {
    Open();
    for (const char* banner : {"WaveStartUI", "WaveCompleteUI"}) {
        const std::string path = fmt::format("/Player/Canvas/Banners/{}", banner);
        for (const char* window : {"WeaponAllocateMenu", "HeroMenu", "RecordBoard", "ExitPanel"})
            EXPECT_LT(DrawnAt(path), DrawnAt(fmt::format("/Player/Canvas/{}", window))) << banner << " " << window;
    }
}

TEST_F(Windows, EnterBelongsToTheOpenWindowAndOpensTheChatOnlyWhenNoneIsOpen) {
    Open();
    // The loadout menu opens by itself a few seconds into the wave.
    ASSERT_TRUE(AdvanceUntil([] { return WeaponAllocateMenu::singleton->IsMenuOpened(); }, 8s));
    Tap(Key::Enter);
    EXPECT_FALSE(WeaponAllocateMenu::singleton->IsMenuOpened());
    EXPECT_FALSE(Typing());

    OwnHub().isHero = true;
    Match().heroItems = {{.primaryWeapon = "M107", .secondaryWeapon = "MP7", .character = 3}};
    HeroMenu::singleton->RefreshCharacterIcon();
    HeroMenu::singleton->TurnOnMenu();
    StepFrame();
    Tap(Key::Enter);
    EXPECT_FALSE(Typing());
    EXPECT_TRUE(HeroMenu::singleton->menu->ActiveSelf());

    // Choosing the hero leaves no window to claim Enter, so the same key now reaches the chat.
    Press("HeroMenu/Panel/Hero0");
    Tap(Key::Enter);
    EXPECT_TRUE(Typing());
}

TEST_F(Windows, TheCornerButtonsGiveWayToTheEscMenu) {
    TakeSoldier();
    const auto shown = [] {
        std::vector<std::string> names;
        for (const auto& button : OnCanvas("GeneralButtons").Children()) {
            // Hiding is judged by alpha, not by the active state; a button without a group counts
            // as shown.
            const auto group = button->Get<CanvasGroup>();
            if (!group || group->alpha > 0) names.push_back(button->name);
        }
        return names;
    };
    EXPECT_THAT(shown(), testing::ElementsAre("SupportButton", "RecordboardButton", "ChatButton", "ExitButton"));
    Tap(Key::Escape);
    EXPECT_TRUE(Controller().exit->ActiveSelf());
    EXPECT_THAT(shown(), testing::IsEmpty());
    Tap(Key::Escape);
    EXPECT_EQ(shown().size(), 4u);
}

}  // namespace
