#pragma once

#include <string_view>

#include "content/ui/ui.h"

// Works windows as a player does, through the input layer, with or without a display.

/// The widget at a path below "/Canvas". Throws when there is none.
ui::Node WidgetAt(std::string_view path);
/// In pixels from the bottom left.
Vector2 CenterOf(ui::Node widget);
const std::string& TextIn(ui::Node widget);

/// Steps frames until all input that was fed has been seen.
void DrainInput();
/// Throws when the widget is hidden or something else lies over it.
void ClickOn(ui::Node widget);
inline void ClickOn(std::string_view path) { ClickOn(WidgetAt(path)); }
/// Opens the list, scrolls to the option and clicks it.
void Choose(ui::Node dropdown, int option);
/// Replaces what the field holds.
void TypeInto(ui::Node field, std::string text);
void TapKey(Key key);
