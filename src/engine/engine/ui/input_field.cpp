/*
 * Edits a line of text in the one field that has the focus. Focus and Blur move that focus and
 * switch the system's text entry on and off. TakeTyping passes each keystroke to the focused
 * field, where Take changes the value and the caret, both counted in code points. Refresh then
 * picks the stretch from firstShown on that keeps the caret in view and writes it to the label,
 * and DrawOver measures the same stretch to place the caret.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/platform/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"

namespace {

constexpr Seconds kBlinkPeriod = 1s;
constexpr float kCaretWidth = 1.5f;
constexpr float kCaretReach = 0.6f;
constexpr char32_t kDelete = 0x7F;

Ref<InputField> focusedField;
std::optional<std::uint64_t> frameOfLastKey;

}  // namespace

std::string InputField::Value() const { return Utf8::Encode(value); }

void InputField::SetValue(std::string_view text) {
    const std::u32string before = std::exchange(value, Utf8::Decode(text));
    caret = value.size();
    firstShown = 0;
    if (value != before) changed.Raise();
}

Ref<InputField> InputField::Focused() { return focusedField; }

bool InputField::IsFocused() const { return focusedField == this; }

bool InputField::KeyboardTaken() { return focusedField || frameOfLastKey == Clock::Frame(); }

void InputField::Focus() {
    // A second call must not renew valueAtFocus, or Escape would bring back text that was already
    // edited.
    if (IsFocused() || !IsLive()) return;
    // The old field goes first, because its Blur stops the text entry that is started below.
    if (focusedField) focusedField->Blur();
    focusedField = this;
    valueAtFocus = value;
    caret = value.size();
    blinkStart = Clock::RealNow();
    Input::StartTextEntry(Object().PointToWorld({LocalRect().min, 0}));
}

void InputField::Blur() {
    if (!IsFocused()) return;
    // Cleared before the event, so handlers of editEnded see the field without focus and a nested
    // Blur returns at once.
    focusedField = {};
    firstShown = 0;
    Input::StopTextEntry();
    editEnded.Raise();
}

void InputField::TakeTyping() {
    frameOfLastKey = Clock::Frame();
    for (const Keystroke& stroke : Input::Typing()) {
        // Checked for every stroke, since Tab may pass the focus on and Enter or Escape may end it
        // in the middle of a frame's typing.
        if (focusedField) focusedField->Take(stroke);
    }
}

void InputField::Take(const Keystroke& stroke) {
    blinkStart = Clock::RealNow();
    switch (stroke.key) {
        case Key::None: Insert(stroke.text); break;
        // The comparison counts as 0 or 1, so the unsigned caret stops at 0 instead of wrapping
        // round.
        case Key::Left: caret -= caret > 0; break;
        case Key::Right: caret += caret < value.size(); break;
        case Key::Home: caret = 0; break;
        case Key::End: caret = value.size(); break;
        // With control everything before the caret goes. At caret 0 the range is empty and Erase
        // does nothing.
        case Key::Backspace: Erase(stroke.control || caret == 0 ? 0 : caret - 1, caret); break;
        case Key::Delete: Erase(caret, std::min(caret + 1, value.size())); break;
        case Key::Tab:
            if (next) next->Focus();
            break;
        case Key::Escape:
            // Done while the field still has the focus, so a changed event for the restored text
            // comes before editEnded.
            SetValue(Utf8::Encode(valueAtFocus));
            Blur();
            break;
        case Key::Enter:
            // The repeats of the Enter that opened the field must not close it.
            if (!Input::Pressed(Key::Enter)) break;
            Blur();
            submitted.Raise();
            break;
        default: break;
    }
}

void InputField::Insert(std::string_view typed) {
    const std::size_t before = value.size();
    for (const char32_t character : Utf8::Decode(typed)) {
        // Drops control characters, such as the line feeds of a pasted text, and whatever exceeds
        // the limit: five characters typed at 198 of 200 add two.
        if (character < U' ' || character == kDelete || std::ssize(value) >= characterLimit) continue;
        value.insert(caret++, 1, character);
    }
    // One event for the whole stretch, however many characters it brought.
    if (value.size() != before) changed.Raise();
}

void InputField::Erase(std::size_t from, std::size_t to) {
    if (from == to) return;
    value.erase(from, to - from);
    caret = from;
    // Refresh moves it forward again as far as needed. Left where it was, a shortened text could
    // stay scrolled although it fits.
    firstShown = 0;
    changed.Raise();
}

std::string InputField::Shown(std::size_t from, std::size_t to) const {
    // One star for each code point, so caret positions mean the same in both forms.
    return Utf8::Encode(secret ? std::u32string(to - from, U'*') : value.substr(from, to - from));
}

// Needs a label; the callers check for one first.
float InputField::WidthOf(const std::string& shown) const {
    return TextBlock(shown, {.bold = label->bold}).Width() * label->fontSize;
}

void InputField::OnPress(Vector2 point) {
    Focus();
    if (!label) return;
    const float x = label->Object().PointToLocal({point, 0}).x - label->Object().Get<Widget>()->LocalRect().min.x;
    // The caret passes a character once the pointer is within a quarter of the font size of its
    // right edge: at size 16, one that ends at 30 is passed from just above x = 26.
    caret = std::min(firstShown, value.size());
    while (caret < value.size() && WidthOf(Shown(firstShown, caret + 1)) < x + label->fontSize / 4) ++caret;
}

void InputField::Refresh() {
    const std::string composing = IsFocused() ? Input::Composition() : "";
    if (placeholder) placeholder->SetEnabled(value.empty() && composing.empty());
    if (!label) return;
    if (!IsFocused()) {
        label->text = Shown(0, value.size());
        return;
    }
    // One font size is kept free at the right end.
    const float room = label->Object().Get<Widget>()->LocalRect().Width() - label->fontSize;
    // A caret left of the stretch pulls its start back. The loop then drops characters on the left
    // until the text up to the caret, with the composition, fits the room.
    firstShown = std::min(firstShown, caret);
    while (firstShown < caret && WidthOf(Shown(firstShown, caret) + composing) > room) ++firstShown;
    label->text = Shown(firstShown, caret) + composing + Shown(caret, value.size());
}

void InputField::DrawOver(Painter& painter, Rect) {
    // The caret shows during the first half of each second since blinkStart. Every keystroke
    // resets that, so it stays visible while typing.
    const double blinks = (Clock::RealNow() - blinkStart) / kBlinkPeriod.count();
    if (!IsFocused() || !label || blinks - std::floor(blinks) > 0.5) return;
    const Rect line = label->Object().Get<Widget>()->LocalRect();
    const float x = line.min.x + WidthOf(Shown(firstShown, caret) + Input::Composition());
    const float reach = label->fontSize * kCaretReach;
    painter.UseSpaceOf(label->Object());
    painter.Box({{x, line.Center().y - reach}, {x + kCaretWidth, line.Center().y + reach}}, 0, label->color);
}

// The -1 of a pressed control is raised to 0, and the glow is halved so that hovering, at most
// 0.5, stays weaker than focus.
float InputField::Highlight() { return IsFocused() ? 1 : std::max(0.0f, Control::Highlight()) / 2; }
