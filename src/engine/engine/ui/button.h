#pragma once

#include "engine/input/input.h"
#include "engine/ui/control.h"

class Button : public Control {
public:
    Event<> clicked;
    /// Clicks it while it is usable and nobody is typing. Of several buttons with one key, the topmost answers.
    Key hotkey = Key::None;

    /// Raised for every button that a player clicks: for the click's sound.
    static inline Event<> anyClicked;

    /// Does what a player's click does: nothing unless it is usable.
    void Click();

    /// The colour of its object's picture. The looks under the pointer and when pressed follow from it.
    void SetColor(Color color);
    Color GetColor() const;

private:
    void OnClick(Vector2) override { Click(); }
};
