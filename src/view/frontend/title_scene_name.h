/*
 * Keeps the title scene's name in one compile-time constant for its includers.
 */
#pragma once

#include <string_view>

inline constexpr std::string_view kTitleScene = "MainMenu";
