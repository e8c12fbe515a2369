// The weapon pick panel, which the Esc menu opens over itself.

#include "content/combat/weapon_table.h"
#include "content/player/sections.h"
#include "content/weapons/weapon_models.h"
#include "engine/ui/button.h"
#include "frontend/line.h"
#include "frontend/menu_colors.h"
#include "player/control/player_control.h"
#include "player/gun_select.h"

namespace content {
namespace {

constexpr Vector2 kTileSize{150, 100};
constexpr int kColumns = 6;
/// 12 pixels at 540 lines.
constexpr float kNameSize = 16;

/// A button named by its weapon's key, faint until it is picked.
ui::Node AddWeaponButton(ui::Node grid, GunSelect& pick, const std::string& key) {
    const auto button = grid.Tile(key);
    // The handler is given the tile's own object, so one SelectGun serves the whole grid.
    button.OnClick(pick, &GunSelect::SelectGun, Ref<SceneObject>(button.Object()));
    button.Get<Button>().SetColor(kIdleEntryColor);
    button.Image(art::WeaponIcon(key)).Size(128, 64).At(ui::kTop, {0, -6});
    button.Text(key).FontSize(kNameSize).Bold().Width(kTileSize.x - 16).At(ui::kBottom, {0, 6}).Aligned(Align::Center);
    return button;
}

}  // namespace

void AddGunSelectWindow(const ui::Modal& exitWindow, PlayerControl& control) {
    // Dereferenced at once, so the controller's gunSelect has to be set before this call.
    GunSelect& pick = *control.gunSelect;
    // Six tiles of 150 make 900; five gaps, a margin on either side and 16 more are added to that.
    const float width = kColumns * kTileSize.x + (kColumns - 1) * ui::kGap + 2 * ui::kMargin + 16;
    const auto window = ui::Dialog(exitWindow.root, "GunSelect", Line::Weapons, width, 600);
    pick.uiDisplay = window.root;
    window.header.Button(Line::Reset, pick, &GunSelect::GunSelectRefresh).Named("Reset").Width(150);
    window.header.Button(Line::Close, pick, &GunSelect::CompleteSelect).Named("Close").Primary().Width(150);

    const auto grid = window.body.Scroll("Scroll").AddGrid("Weapons", kTileSize);
    for (const auto& weapon : WeaponTable()) {
        const auto button = AddWeaponButton(grid, pick, weapon.key);
        // Remembers the tile of the weapon already selected. If no key matches, lastGun keeps what
        // it held, which is why it is tested before it is coloured.
        if (weapon.key == pick.selectedGun) pick.lastGun = button;
    }
    if (pick.lastGun) pick.lastGun->Get<Button>()->SetColor(kChosenColor);

    // Lands in the Esc menu's body at the moment of the call, so its place among the entries there
    // depends on when AddExitWindow calls this function.
    exitWindow.body.Button(Line::Weapons, pick, &GunSelect::ShowGunSelect).Named("Weapons").WithIcon(ui::Icon::Rifle);
}

}  // namespace content
