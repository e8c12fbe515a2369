#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/ref.h"

class Guns;

/// A soldier's two weapons, by slot, and what is left in them.
class WeaponSlots {
public:
    struct Rounds {
        int ammo;
        int maxAmmo;
    };
    struct Slot {
        Ref<Guns> weapon;
        /// The key that it spawned with, and what was left in that weapon when it was exchanged for another.
        std::string loadoutKey;
        std::optional<Rounds> leftAtExchange;
    };
    /// In place of the rounds of a soldier who died before it had been issued any.
    static constexpr int kNeverIssued = -1;

    Slot& operator[](std::uint8_t slot) { return slots[slot]; }
    const Slot& operator[](std::uint8_t slot) const { return slots[slot]; }
    auto begin() const { return slots.begin(); }
    auto end() const { return slots.end(); }

    /// Empty before the soldier has that weapon.
    Ref<Guns> WeaponIn(std::uint8_t slot) const { return slot < slots.size() ? slots[slot].weapon : nullptr; }
    /// The second weapon comes a little after the first.
    bool BothIssued() const { return static_cast<bool>(slots.back().weapon); }
    /// Adds that share of its default reserve to each weapon. False, with nothing changed, unless both are issued.
    bool CollectAmmo(float percent);
    bool IsOutOfAmmo() const;
    /// Before the weapon in that slot is exchanged: what is left in it, unless an earlier exchange has noted that.
    void NoteExchange(std::uint8_t slot);
    /// What is left of the loadout's two weapons, whatever has been picked up since. `kNeverIssued` before both came.
    std::array<Rounds, 2> RoundsLeft() const;
    /// Puts back what `RoundsLeft` gave, into the weapons or, for one that has been exchanged, into the note.
    void Restore(const std::array<Rounds, 2>& left);

private:
    std::array<Slot, 2> slots;
};
