#pragma once

#include "content/characters/anatomy.h"

namespace art {

/// The colours of a soldier's clothes.
struct Uniform {
    Paint shirt;
    Paint trousers;
    /// Vest, belt and pouches.
    Paint webbing;
    Paint pouches;
    Paint boots;
    Paint gloves;
    /// Forearms, when they are not in the shirt's sleeves.
    std::optional<Paint> forearms{};
    std::optional<Paint> upperArms{};
};

// What several soldiers wear.

/// Trunk, limbs, boots, gloves and a belt.
void Fatigues(Anatomy& body, const Uniform& uniform);
/// A neck and a head, whose lower half is painted `chin`: skin, a beard or a mask.
void Head(Anatomy& body, Paint skin, Paint chin, Paint hair);
void Eyes(Anatomy& body, Paint brows);
void Vest(Anatomy& body, const Uniform& uniform);
void KneePads(Anatomy& body, Paint paint);
void ShoulderPads(Anatomy& body, Paint paint);
/// A cargo pocket on the left thigh and a holster on the right.
void ThighRig(Anatomy& body, const Uniform& uniform);
/// Chevrons on the right sleeve.
void Insignia(Anatomy& body, Paint paint);
void Scarf(Anatomy& body, Paint paint);
/// A dome over the skull, tipped back so that it covers the nape. `flare` widens its rim.
void Helmet(Anatomy& body, Paint paint, float flare, std::optional<Paint> band = {});
void Headset(Anatomy& body, Paint paint);
/// A pack of that size with a flap, straps and a pocket.
void Rucksack(Anatomy& body, Vector3 size, Paint cloth, Paint straps);
void Antenna(Anatomy& body, Vector3 foot, float length);

/// Where a vest's back is, and how high the middle of a pack.
constexpr float kVestBack = -0.185f;
constexpr float kPackHeight = 1.42f;

}  // namespace art
