#pragma once

#include <algorithm>

#include "match/data_base.h"

constexpr int kHardestDifficulty = 2;

/// The match's difficulty, from 0 to the hardest, whatever number the profile or the room holds.
inline int MatchDifficulty() { return std::clamp(DataBase::dataBaseScript->gameDifficulty, 0, kHardestDifficulty); }
