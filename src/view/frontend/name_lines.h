/*
 * Constant tables turn a number into a line, which is then looked up in the current language. The
 * position in a table is the number itself, so inserting or moving an entry renames the ones after
 * it.
 */
#pragma once

#include <array>

#include "frontend/line.h"

// The lines that name things, by the number that the game gives the thing.

inline constexpr std::array kMapLines{
    Line::MapIsolated, Line::MapCache, Line::MapSandStorm, Line::MapVillage,     Line::MapDeadBlock, Line::MapBunker,
    Line::MapPeak,     Line::MapMetro, Line::MapParking,   Line::MapForest,      Line::MapOffice,    Line::MapFacility,
    Line::MapCliff,    Line::MapRuins, Line::MapCave,      Line::MapCoastalTown, Line::MapAncient};

inline constexpr std::array kModeLines{Line::ModeCheckPoint, Line::ModeSurvival, Line::ModeEvacuation,
                                       Line::ModeInfection, Line::ModeSandbox};

inline constexpr std::array kDifficultyLines{Line::DifficultyEasy, Line::DifficultyNormal, Line::DifficultyHard};

inline constexpr std::array kClassLines{Line::Soldier,    Line::ClassRanger, Line::ClassSwat, Line::ClassMercenary,
                                        Line::ClassNorth, Line::ClassDelta,  Line::ClassElite};

// Number 0 means no perk, so the perks start at 1. Number 2 gives PerkSwat here and ClassSwat in
// kClassLines.
inline constexpr std::array kPerkLines{Line::None,      Line::PerkRanger, Line::PerkSwat, Line::PerkMercenary,
                                       Line::PerkNorth, Line::PerkDelta,  Line::PerkElite};
