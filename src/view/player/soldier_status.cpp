/*
 * Copies the controlled soldier's state to the widgets each frame; without a soldier they keep
 * what they last showed.
 */
#include "player/soldier_status.h"

#include "engine/platform/application.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "player/control/player_control.h"
#include "units/player_state.h"

namespace {

constexpr float kHurt = 60, kDying = 30;
constexpr Color kHealthyColor = Color::Hex(0xF2F1EC), kHurtColor = Color::Hex(0xF2C14E),
                kDyingColor = Color::Hex(0xE5484D);

}  // namespace

void SoldierStatus::OnFrame() {
    const Ref<PlayerState> soldier = PlayerControl::singleton->Soldier();
    if (!soldier) return;
    healthBar->fillAmount = Clamp01(soldier->hp / soldier->hpDefault);
    // The limits are points, not shares of the bar: 45 of 200 fills less than a quarter, yet has
    // the hurt colour.
    healthBar->color = soldier->hp < kDying ? kDyingColor : soldier->hp < kHurt ? kHurtColor : kHealthyColor;
    if (offeredWeapon) offeredWeapon->text = PlayerControl::singleton->OfferedWeapon();

    const std::string& key =
        soldier->currentGun == PlayerState::kPrimary ? soldier->selectGunTemp : soldier->secondaryTemp;
    // The label's old text serves as memory, so the icon is looked up only when the weapon
    // changes.
    if (std::exchange(weaponName->text, key) != key && Application::hasWindow) weaponIcon->sprite = iconOf(key);
}
