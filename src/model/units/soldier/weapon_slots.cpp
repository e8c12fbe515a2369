/*
 * Counts the rounds of a soldier's two weapons, and saves and restores them. Once a slot's weapon
 * has been exchanged, `RoundsLeft` and `Restore` work on the rounds noted at that moment, and no
 * longer on the weapon in the slot.
 */
#include "units/weapon_slots.h"

#include "combat/guns.h"

bool WeaponSlots::CollectAmmo(float percent) {
    if (!BothIssued()) return false;
    // The percentage is a fraction: 0.25 of a default of 90 adds 22.
    for (const Slot& slot : slots)
        slot.weapon->maxAmmo += TruncateToInt(static_cast<float>(slot.weapon->GetMaxAmmoDefault()) * percent);
    return true;
}

bool WeaponSlots::IsOutOfAmmo() const {
    if (!BothIssued()) return false;
    int rounds = 0;
    for (const Slot& slot : slots) rounds += slot.weapon->ammo + slot.weapon->maxAmmo;
    return rounds <= 0;
}

// Call this while the old weapon is still in its slot. Only the first exchange is noted.
void WeaponSlots::NoteExchange(std::uint8_t slot) {
    Slot& exchanged = slots[slot];
    if (!exchanged.leftAtExchange) exchanged.leftAtExchange = Rounds{exchanged.weapon->ammo, exchanged.weapon->maxAmmo};
}

std::array<WeaponSlots::Rounds, 2> WeaponSlots::RoundsLeft() const {
    const bool issued = BothIssued();
    const auto roundsOf = [issued](const Slot& slot) {
        return issued ? slot.leftAtExchange.value_or(Rounds{slot.weapon->ammo, slot.weapon->maxAmmo})
                      : Rounds{kNeverIssued, kNeverIssued};
    };
    return {roundsOf(slots[0]), roundsOf(slots[1])};
}

void WeaponSlots::Restore(const std::array<Rounds, 2>& left) {
    for (std::size_t index = 0; index < slots.size(); ++index) {
        Slot& slot = slots[index];
        if (slot.leftAtExchange) {
            slot.leftAtExchange = left[index];
        } else {
            slot.weapon->ammo = left[index].ammo;
            slot.weapon->maxAmmo = left[index].maxAmmo;
        }
    }
}
