#pragma once

#include "content/characters/anatomy.h"

namespace art {

constexpr Paint kGore{.rgb = 0x7a1414, .grain = 0.15f};
constexpr Paint kOldBone{0xd9cfae};

/// A gaunt head with sunken, shining eyes, and a jaw that opens.
void Skull(Anatomy& body, Paint skin, std::uint32_t eyeColor);
/// An arm whose hand ends in three talons of that length.
void ClawedArm(Anatomy& body, const Side& side, const LimbLook& look, Paint skin, Paint talons, float length);
void BareFeet(Anatomy& body, Paint skin);
/// The ragged hem of a garment, hanging from a level oval.
void Tatters(Anatomy& body, Vector3 center, Vector2 size, float length);
/// Ribs showing through a hole in the chest, whose surface is at `center`.
void OpenRibs(Anatomy& body, Vector3 center);
/// A row of spikes down a back that is `depth` behind the middle.
void SpineSpikes(Anatomy& body, float depth, float length);

}  // namespace art
