#pragma once

#include <string>

#include "engine/ui/control.h"

class Label;
struct Keystroke;

/// A line of text that the player types, composes or pastes. Enter, or a click elsewhere, ends the editing; Escape
/// ends it and brings the earlier text back.
class InputField : public Control {
public:
    /// Shows the text.
    Ref<Label> label;
    /// Shown while there is none.
    Ref<Label> placeholder;
    /// In characters.
    int characterLimit = 200;
    /// Shows dots.
    bool secret = false;
    /// Where Tab goes; without one it is ignored.
    Ref<InputField> next;

    Event<> changed;
    /// However the editing ended, also by the field being hidden.
    Event<> editEnded;
    /// After `editEnded`, when Enter ended it.
    Event<> submitted;

    std::string Value() const;
    void SetValue(std::string_view text);

    void Focus();
    /// Ends the editing.
    void Blur();
    bool IsFocused() const;
    /// Whether keys belong to a field. Still true in the frame whose Enter or Escape ended the editing.
    static bool KeyboardTaken();

    void Refresh() override;
    void DrawOver(Painter& painter, Rect rect) override;
    float Highlight() override;

private:
    friend class Pointers;

    void OnPress(Vector2 point) override;
    void OnDisable() override { Blur(); }

    static Ref<InputField> Focused();
    static void TakeTyping();
    void Take(const Keystroke& stroke);
    void Insert(std::string_view typed);
    void Erase(std::size_t from, std::size_t to);
    /// The stretch of the value as it is shown.
    std::string Shown(std::size_t from, std::size_t to) const;
    float WidthOf(const std::string& shown) const;

    std::u32string value;
    std::u32string valueAtFocus;
    std::size_t caret = 0, firstShown = 0;
    double blinkStart = 0;
};
