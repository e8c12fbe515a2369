#pragma once

#include "engine/math/color.h"

// The colours with which the menus mark a choice.

constexpr Color kChosenColor{1, 0.41f, 0.09f, 1};
constexpr Color kIdleTabColor{0, 0, 0, 0.5f};
constexpr Color kIdleEntryColor{1, 1, 1, 0.12f};
