#pragma once

#include "engine/math/color.h"

/// The one look of every window. Sizes are interface units, of which the screen has at least 1280 by 720.
namespace ui {

constexpr Color kAccent{1, 0.41f, 0.09f, 1};
constexpr Color kText = Color::Hex(0xF2F1EC);
constexpr Color kMutedText = Color::Hex(0xA3A9AE);
constexpr Color kGood = Color::Hex(0x72C650);
constexpr Color kCaution = Color::Hex(0xF2C14E);
constexpr Color kDanger = Color::Hex(0xE5484D);
constexpr Color kFriendly = Color::Hex(0x5AB8F0);

constexpr Color kPanel = Color::Hex(0x101317, 0.93f);
/// A window that may open over another, which must not show through it.
constexpr Color kModalPanel = Color::Hex(0x101317);
/// Behind the parts of the display that stay up during play.
constexpr Color kHudPanel = Color::Hex(0x0B0D10, 0.55f);
constexpr Color kCard{1, 1, 1, 0.05f};
constexpr Color kEdge{1, 1, 1, 0.11f};
constexpr Color kDim{0, 0, 0, 0.6f};
/// A button or list entry that is not chosen.
constexpr Color kFaint{1, 1, 1, 0.12f};
/// A tab that is not chosen, and the inside of fields and bars.
constexpr Color kWell{0, 0, 0, 0.5f};

constexpr float kTitleSize = 44;
constexpr float kHeadingSize = 24;
constexpr float kBodySize = 18;
/// The least size of a text: 12 pixels on a screen of 540 lines.
constexpr float kSmallestSize = 16;
constexpr float kCaptionSize = kSmallestSize;

constexpr float kControlHeight = 42;
constexpr float kCornerRadius = 4;
constexpr float kGap = 10;
constexpr float kPanelPadding = 22;
/// From the screen's edge.
constexpr float kMargin = 24;

}  // namespace ui
