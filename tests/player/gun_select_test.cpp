/*
 * Opens the weapon panel from the Esc menu, presses its buttons and checks that the selection and
 * the button colours always agree, and that closing leads back to the menu. Widgets are reached by
 * their path below the player's canvas.
 */
#include "player/gun_select.h"
#include "engine/ui/button.h"
#include "frontend/menu_colors.h"
#include "match/data_base.h"
#include "player/player_test.h"

namespace {

using WeaponPick = PlayedSoldier;

constexpr char kPanel[] = "ExitPanel/GunSelect";

// The key is both the button's name in the list and the value that ends up selected.
std::string WeaponButton(std::string_view key) {
    return fmt::format("{}/Panel/Scroll/Content/Weapons/{}", kPanel, key);
}
Color ColorOf(std::string_view key) { return OnCanvas(WeaponButton(key)).Get<Button>()->GetColor(); }

TEST_F(WeaponPick, TheEscMenuOpensThePanelWhoseButtonsMarkOneWeapon) {
    TakeSoldier();
    const GunSelect& pick = *Controller().gunSelect;
    Tap(Key::Escape);
    Press("ExitPanel/Panel/Weapons");
    ASSERT_TRUE(OnCanvas(kPanel).IsActive());
    EXPECT_EQ(pick.selectedGun, "UMP45");
    EXPECT_EQ(ColorOf("UMP45"), kChosenColor);
    EXPECT_EQ(ColorOf("M249"), kIdleEntryColor);

    // The second press on the same weapon must leave it chosen and not switch it off.
    for (int press = 0; press < 2; ++press) {
        Press(WeaponButton("M249"));
        EXPECT_EQ(pick.selectedGun, "M249");
        EXPECT_EQ(ColorOf("M249"), kChosenColor);
        EXPECT_EQ(ColorOf("UMP45"), kIdleEntryColor);
    }

    Press(fmt::format("{}/Panel/Header/Reset", kPanel));
    EXPECT_EQ(pick.selectedGun, "UMP45");
    EXPECT_EQ(ColorOf("UMP45"), kChosenColor);
    EXPECT_EQ(ColorOf("M249"), kIdleEntryColor);

    Press(fmt::format("{}/Panel/Header/Close", kPanel));
    EXPECT_FALSE(OnCanvas(kPanel).ActiveSelf());
    EXPECT_TRUE(Controller().exit->ActiveSelf()) << "back in the menu, with play still held";
    EXPECT_EQ(DataBase::dataBaseScript->cursorMenus, 1);

    // The first Escape closes menu and panel together; the second opens the menu again, and the
    // panel must not come back with it.
    Press("ExitPanel/Panel/Weapons");
    Tap(Key::Escape);
    Tap(Key::Escape);
    EXPECT_TRUE(Controller().exit->ActiveSelf());
    EXPECT_FALSE(OnCanvas(kPanel).ActiveSelf()) << "Esc closed the panel with the menu";
}

}  // namespace
