/*
 * Turns events fed from outside into a steady picture of keys, mouse, touches and typing for each
 * frame. The `InputFeed` calls only queue small functions; `BeginFrame`, run in the loop's input
 * phase, clears what lasts one frame and then applies the queue from the front. A function that
 * answers false stays at the front and holds back everything behind it, which keeps the order. The
 * `Input` queries read the shared `state`, while mouse capture and text entry change it at once,
 * without the queue.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/scene/frame_loop.h"

namespace {

struct Binding {
    std::string_view name;
    std::array<Key, 2> positive;
    // Slots left out hold `Key::None`, which `SetKey` never marks as held, so they add nothing to
    // an axis or button.
    std::array<Key, 2> negative{};
};

// Order within a row matters: `BoundKey` reports the first positive key.
constexpr Binding kBindings[] = {
    {"Horizontal", {Key::D, Key::Right}, {Key::A, Key::Left}},
    {"Vertical", {Key::W, Key::Up}, {Key::S, Key::Down}},
    {"Fire1", {Key::MouseLeft}},
    {"Aim", {Key::MouseRight}},
    {"Reload", {Key::R}},
    {"Item01", {Key::G}},
    {"Item02", {Key::H}},
    {"Switch", {Key::Q}},
    {"Replace", {Key::E}},
    {"FlashLight", {Key::F}},
    {"Score", {Key::Tab}},
    {"Chat", {Key::Enter}},
    {"PickUp", {Key::Space}},
    {"Support", {Key::B}},
    {"Zombie", {Key::V}},
};

// Names must match exactly. The reference points into the constant table, so it stays valid for
// the whole run.
const Binding& FindBinding(std::string_view name) {
    const auto* found = std::ranges::find(kBindings, name, &Binding::name);
    if (found == std::end(kBindings)) {
        throw std::invalid_argument("No input is named \"" + std::string(name) + "\"");
    }
    return *found;
}

constexpr std::size_t Slot(Key key) { return static_cast<std::size_t>(key); }
using KeySet = std::bitset<Slot(Key::Count)>;

struct State {
    /// Each applies one thing that was fed, or answers false to wait for the next frame.
    std::deque<std::function<bool()>> waiting;

    KeySet held;
    // Keys that flipped in this frame. With `held` also set the key was pressed; without it,
    // released.
    KeySet changed;
    Vector2 mouse{};
    // Travel summed over one frame, while `mouse` is a place and carries over.
    Vector2 look{};
    float scroll = 0;
    std::vector<Touch> touches;
    std::vector<Keystroke> typing;
    std::string composition;
    bool captured = false;
    bool textEntry = false;
    Vector2 caret{};
};

State state;

// Clearing comes before applying, or this frame's own events would be wiped before anyone saw
// them.
void BeginFrame() {
    state.changed.reset();
    state.look = {};
    state.scroll = 0;
    state.typing.clear();
    // Ended touches must go before the loop below, which would otherwise turn them back into
    // stationary ones.
    std::erase_if(state.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;

    while (!state.waiting.empty() && state.waiting.front()()) state.waiting.pop_front();
}

// `apply` may run several times, once a frame until it answers true, so it must change nothing
// when it answers false.
void FeedWhenShowable(std::function<bool()> apply) {
    static bool joinedLoop = false;
    // The first feed joins the frame loop. The flag lies outside `State`, so `Reset` does not
    // cause a second registration.
    if (!std::exchange(joinedLoop, true)) FrameLoop::EveryFrame(Phase::Input, BeginFrame);
    state.waiting.push_back(std::move(apply));
}

void Feed(std::function<void()> apply) {
    FeedWhenShowable([apply = std::move(apply)] {
        apply();
        return true;
    });
}

void AddKeystroke(Key key) {
    // Relies on the order of `Key`: modifiers and mouse buttons come from `Shift` onwards and are
    // not typing.
    if (key >= Key::Shift) return;
    state.typing.push_back({{}, key, Input::Held(Key::Shift), Input::Held(Key::Control)});
}

// A key already in the wanted state is accepted without effect, so a doubled press counts once.
bool SetKey(Key key, bool down) {
    if (key == Key::None || state.held[Slot(key)] == down) return true;
    // One flip per key and frame. After a tap, the press lands in frame 1, the release is refused
    // there and lands in frame 2, once `changed` is clear.
    if (state.changed[Slot(key)]) return false;
    state.held[Slot(key)] = down;
    state.changed[Slot(key)] = true;
    if (down) AddKeystroke(key);
    return true;
}

Touch* FindTouch(std::int64_t finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
    return found == state.touches.end() ? nullptr : &*found;
}

}  // namespace

bool Input::Held(Key key) { return state.held[Slot(key)]; }
bool Input::Pressed(Key key) { return Held(key) && state.changed[Slot(key)]; }
bool Input::Released(Key key) { return !Held(key) && state.changed[Slot(key)]; }

float Input::Axis(std::string_view name) {
    // The mouse axes are not in the table, so they must be caught before `FindBinding` throws.
    if (name == "Mouse X" || name == "Mouse Y") {
        // Avoids dividing by zero while no time passes.
        if (Clock::Delta() <= 0) return 0;
        const float pixels = name == "Mouse X" ? state.look.x : state.look.y;
        // 100 pixels in a 0.02 s frame give 100 * 0.0008 / 0.02 = 4; times the frame time that is
        // 0.08, whatever the frame's length.
        return pixels * InputFeed::kLookPerPixel / Clock::Delta();
    }
    const Binding& binding = FindBinding(name);
    // Opposite keys held together cancel to 0, and two keys on the same side still count as 1.
    return static_cast<float>(std::ranges::any_of(binding.positive, Held)) -
           static_cast<float>(std::ranges::any_of(binding.negative, Held));
}

// Looks at the positive keys only: for "Horizontal", A and Left do not count.
bool Input::ButtonPressed(std::string_view name) { return std::ranges::any_of(FindBinding(name).positive, Pressed); }

Key Input::BoundKey(std::string_view name) { return FindBinding(name).positive.front(); }

std::string Input::KeyLabel(Key key) {
    constexpr std::array kLabelsFromEscape{"Esc",  "Enter", "Tab",  "Space", "Backspace", "Del", "`",
                                           "Left", "Right", "Up",   "Down",  "Home",      "End", "PgUp",
                                           "PgDn", "Shift", "Ctrl", "Alt",   "LMB",       "RMB", "MMB"};
    // Breaks the build when a key is added from `Escape` onwards without its label.
    static_assert(kLabelsFromEscape.size() == Slot(Key::Count) - Slot(Key::Escape));

    const auto after = [key](Key first) { return Slot(key) - Slot(first); };
    // The tests run from the end of the enum backwards, so each needs only a lower bound. F5 lies
    // 4 after F1 and gives "F5"; `Key::None` falls through to an empty label.
    if (key >= Key::Escape) return kLabelsFromEscape.at(after(Key::Escape));
    if (key >= Key::F1) return 'F' + std::to_string(after(Key::F1) + 1);
    if (key >= Key::Digit0) return std::to_string(after(Key::Digit0));
    if (key >= Key::A) return {static_cast<char>('A' + after(Key::A))};
    return {};
}

Vector2 Input::MousePosition() { return state.mouse; }
float Input::Scroll() { return state.scroll; }
// A view of the live list, which the next `BeginFrame` changes; copy what must last longer.
std::span<const Touch> Input::Touches() { return state.touches; }
void Input::CaptureMouse(bool captured) { state.captured = captured; }
bool Input::MouseCaptured() { return state.captured; }

void Input::StartTextEntry(Vector2 caret) {
    state.textEntry = true;
    state.caret = caret;
}

void Input::StopTextEntry() {
    state.textEntry = false;
    state.composition.clear();
}

bool Input::TextEntryOpen() { return state.textEntry; }
Vector2 Input::TextEntryCaret() { return state.caret; }
std::span<const Keystroke> Input::Typing() { return state.typing; }
const std::string& Input::Composition() { return state.composition; }

void InputFeed::Press(Key key) {
    FeedWhenShowable([key] { return SetKey(key, true); });
}

void InputFeed::Release(Key key) {
    FeedWhenShowable([key] { return SetKey(key, false); });
}

void InputFeed::Tap(Key key) {
    Press(key);
    Release(key);
}

// Adds a keystroke without touching `held` or `changed`, so `Pressed` does not fire again.
void InputFeed::Repeat(Key key) {
    Feed([key] { AddKeystroke(key); });
}

void InputFeed::MoveMouseTo(Vector2 position) {
    FeedWhenShowable([position] {
        // A click must be seen where it happened.
        if (state.changed[Slot(Key::MouseLeft)] && !state.captured) return false;
        state.mouse = position;
        return true;
    });
}

void InputFeed::MoveMouseBy(Vector2 pixels) {
    Feed([pixels] { state.look += pixels; });
}

// Two clicks in a row take three frames: move and press, then release, then the second move and
// press, since the move waits out the frame in which the button changed.
void InputFeed::Click(Vector2 position) {
    MoveMouseTo(position);
    Tap(Key::MouseLeft);
}

void InputFeed::Scroll(float notches) {
    Feed([notches] { state.scroll += notches; });
}

void InputFeed::Type(std::string text) {
    Feed([text = std::move(text)] {
        // Committed text takes the place of what was being composed.
        state.composition.clear();
        state.typing.push_back({text});
    });
}

void InputFeed::Compose(std::string text) {
    Feed([text = std::move(text)] { state.composition = text; });
}

void InputFeed::TouchDown(std::int64_t finger, Vector2 position) {
    FeedWhenShowable([=] {
        // A finger still down is not added twice. One that has just ended waits, so that its end
        // is seen before the same id begins again.
        if (const Touch* known = FindTouch(finger)) return known->phase != TouchPhase::Ended;
        state.touches.push_back({finger, position, TouchPhase::Began});
        return true;
    });
}

void InputFeed::TouchMove(std::int64_t finger, Vector2 position) {
    FeedWhenShowable([=] {
        Touch* touch = FindTouch(finger);
        if (!touch || touch->phase == TouchPhase::Ended) return true;
        // Lets `Began` show for a frame. Later moves within one frame overwrite each other and the
        // last position wins.
        if (touch->phase == TouchPhase::Began) return false;
        *touch = {finger, position, TouchPhase::Moved};
        return true;
    });
}

void InputFeed::TouchUp(std::int64_t finger) {
    FeedWhenShowable([finger] {
        Touch* touch = FindTouch(finger);
        if (!touch) return true;
        // A short touch thus shows as `Began` in one frame and `Ended` in the next.
        if (touch->phase == TouchPhase::Began) return false;
        touch->phase = TouchPhase::Ended;
        return true;
    });
}

void InputFeed::ReleaseAll() {
    Feed([] {
        // Must come before the reset, which would lose which keys were down and so their release.
        state.changed |= state.held;
        state.held.reset();
        for (Touch& touch : state.touches) touch.phase = TouchPhase::Ended;
    });
}

bool InputFeed::Drained() { return state.waiting.empty(); }
void InputFeed::Reset() { state = {}; }
