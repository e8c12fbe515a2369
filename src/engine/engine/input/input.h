#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

/// Keys by their place on the keyboard, and the mouse buttons.
enum class Key : std::uint8_t {
    // clang-format off
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Enter, Tab, Space, Backspace, Delete, Backquote,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Shift, Control, Alt,
    MouseLeft, MouseRight, MouseMiddle,
    Count
    // clang-format on
};

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
    /// The same for as long as the finger stays down.
    std::int64_t finger = 0;
    Vector2 position{};
    TouchPhase phase = TouchPhase::Began;
};

/// One step of typing: either committed `text` (typed, composed or pasted) or an editing `key`,
/// which repeats while it is held.
struct Keystroke {
    std::string text;
    Key key = Key::None;
    bool shift = false;
    bool control = false;
};

/// What the player did since the last frame. Positions are pixels from the bottom left.
///
/// The window feeds it through `InputFeed`, and so do tests, which need no window.
class Input {
public:
    static bool Held(Key key);
    /// True in the one frame in which the key went down. No tap is too short to be seen.
    static bool Pressed(Key key);
    static bool Released(Key key);

    /// A named axis. Those bound to keys are exactly -1, 0 or 1. "Mouse X" and "Mouse Y" are
    /// speeds, so that multiplied by the frame time they give the same turn at any frame rate.
    /// An unknown name throws.
    static float Axis(std::string_view name);
    /// Whether a key of the named input went down in this frame.
    static bool ButtonPressed(std::string_view name);
    /// The key that raises a named input, for hints and scripted players.
    static Key BoundKey(std::string_view name);
    /// A key's short label, such as "R", "Tab" or "LMB".
    static std::string KeyLabel(Key key);

    static Vector2 MousePosition();
    /// Notches of the wheel in this frame, positive away from the player.
    static float Scroll();
    /// Fingers in the order they came down. One that lifts shows as `Ended` for a frame.
    static std::span<const Touch> Touches();

    /// Asks for the mouse to be hidden and held for looking around. It is free regardless while
    /// the window lacks the focus.
    static void CaptureMouse(bool captured);
    static bool MouseCaptured();

    /// Opens text entry, with any candidate list or soft keyboard placed by `caret`.
    static void StartTextEntry(Vector2 caret);
    static void StopTextEntry();
    static bool TextEntryOpen();
    static Vector2 TextEntryCaret();
    static std::span<const Keystroke> Typing();
    /// What an input method is composing and has not yet committed.
    static const std::string& Composition();
};

/// The way into `Input`. Everything fed takes effect at the start of the next frame, in order. What one
/// frame cannot show, such as the release of a key that it has just pressed, waits for the next.
class InputFeed {
public:
    static void Press(Key key);
    static void Release(Key key);
    static void Tap(Key key);
    /// A held key's automatic repeat, which only typing sees.
    static void Repeat(Key key);
    static void MoveMouseTo(Vector2 position);
    /// Mouse travel for looking around, up and right positive.
    static void MoveMouseBy(Vector2 pixels);
    static void Click(Vector2 position);
    static void Scroll(float notches);
    static void Type(std::string text);
    static void Compose(std::string text);
    static void TouchDown(std::int64_t finger, Vector2 position);
    static void TouchMove(std::int64_t finger, Vector2 position);
    static void TouchUp(std::int64_t finger);
    /// Lets go of every key and finger, as when the focus is lost.
    static void ReleaseAll();

    /// Whether everything fed so far has been shown to a frame.
    static bool Drained();
    /// Forgets all state and whatever is waiting.
    static void Reset();

    /// A mouse axis multiplied by the frame time is this much for each pixel of travel.
    static constexpr float kLookPerPixel = 0.0008f;
};
