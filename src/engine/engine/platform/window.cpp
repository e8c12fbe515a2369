/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into `InputFeed` calls.
 * The constructor starts SDL, creates the window and then its context, and publishes itself
 * through `current` and `Application::hasWindow`, which the destructor withdraws. `PumpEvents`
 * first brings SDL's mouse capture and text input into line with `Input`, then drains the event
 * queue, leaving keys, mouse and fingers to `Native`. SDL counts window points from the top, the
 * engine pixels from the bottom, so positions are converted on the way.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace {

constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 360;
constexpr int kCaretHeight = 24;

// Set only once nothing in the constructor can throw any more, so it never points to a window that
// failed to open.
Window* current = nullptr;

// Call it straight after the failing SDL call, because another one may replace the text of
// `SDL_GetError`.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + "). To run without a window, pass -batchmode -nographics.");
}

// Keys outside the runs that `KeyAt` counts through. 0 is here because SDL places it after 9.
// Several codes may share one key, as both Shifts do.
constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0},       {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_SPACE, Key::Space},    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},  {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_LEFT, Key::Left},      {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_HOME, Key::Home},      {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},  {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LSHIFT, Key::Shift},   {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control},  {SDL_SCANCODE_RCTRL, Key::Control},
    {SDL_SCANCODE_LALT, Key::Alt},       {SDL_SCANCODE_RALT, Key::Alt},
};

// Scancodes name places on the keyboard, not letters, so the keys stay put in other layouts.
// Within a run the distance from its start carries over: C is 2 past A and gives `Key::A` + 2.
// `Key` must therefore keep letters, digits 1 to 9 and F1 to F12 in unbroken order.
Key KeyAt(SDL_Scancode code) {
    const auto within = [code](SDL_Scancode first, SDL_Scancode last) { return code >= first && code <= last; };
    const auto counted = [code](SDL_Scancode first, Key firstKey) {
        return static_cast<Key>(static_cast<int>(firstKey) + code - first);
    };
    if (within(SDL_SCANCODE_A, SDL_SCANCODE_Z)) return counted(SDL_SCANCODE_A, Key::A);
    if (within(SDL_SCANCODE_1, SDL_SCANCODE_9)) return counted(SDL_SCANCODE_1, Key::Digit1);
    if (within(SDL_SCANCODE_F1, SDL_SCANCODE_F12)) return counted(SDL_SCANCODE_F1, Key::F1);
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code) return key;
    }
    return Key::None;
}

Key MouseKey(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

/// Keeps the display connection open for as long as it lives.
struct Video {
    Video() {
        // Hints come before `SDL_Init`, which reads this one. Without it SDL would catch Ctrl+C
        // and turn it into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Otherwise a finger would arrive a second time as a mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("No display could be opened");
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

}  // namespace

struct Window::Native {
    Vector2 PixelSize() const;
    Vector2 PointSize() const;
    /// From the window's points, counted from the top, to pixels from the bottom.
    Vector2 ToPixels(int x, int y) const;
    void OnKeyDown(const SDL_KeyboardEvent& event);
    void OnMouse(const SDL_Event& event);
    void OnFinger(const SDL_TouchFingerEvent& event) const;
    void FollowRequests();

    // Members are destroyed from the last to the first: the context goes before its window, and
    // SDL shuts down after both. Keep this order.
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
    bool focused = true;
    bool mouseIsFinger = false;
};

// At least 1 each way, so that callers may divide by it.
Vector2 Window::Native::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vector2 Window::Native::PointSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

// With 1280x720 points on 2560x1440 pixels, the point (100, 0) in the top row becomes (200, 1438),
// and the bottom row, y = 719, becomes 0.
Vector2 Window::Native::ToPixels(int x, int y) const {
    const Vector2 points = PointSize();
    return Vector2{static_cast<float>(x), points.y - 1 - static_cast<float>(y)} * PixelSize() / points;
}

void Window::Native::OnKeyDown(const SDL_KeyboardEvent& event) {
    const Key key = KeyAt(event.keysym.scancode);
    const auto with = [&](int modifier) { return (event.keysym.mod & modifier) != 0; };
    // Uses the key's symbol rather than its place, so that paste follows the player's layout. It
    // is tested before `repeat`, so holding the keys pastes again.
    const bool paste =
        (event.keysym.sym == SDLK_v && with(KMOD_CTRL)) || (event.keysym.sym == SDLK_INSERT && with(KMOD_SHIFT));
    if (paste && Input::TextEntryOpen()) {
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        InputFeed::Type(text.get());
    } else if (event.repeat) {
        InputFeed::Repeat(key);
    } else if (key == Key::F11 || (key == Key::Enter && with(KMOD_ALT))) {
        // The desktop kind of fullscreen includes this flag's bit, so the test recognises it too.
        // The key itself is not passed on as a press.
        current->SetFullscreen((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) == 0);
    } else {
        InputFeed::Press(key);
    }
}

void Window::Native::OnMouse(const SDL_Event& event) {
    // One id for whichever button is used, so that moves and lifts belong to the touch that the
    // press began.
    constexpr std::int64_t kMouseFinger = -1;
    if (event.type == SDL_MOUSEMOTION) {
        const SDL_MouseMotionEvent& motion = event.motion;
        if (mouseIsFinger) return InputFeed::TouchMove(kMouseFinger, ToPixels(motion.x, motion.y));
        if (!SDL_GetRelativeMouseMode()) return InputFeed::MoveMouseTo(ToPixels(motion.x, motion.y));
        // While captured, the pointer has no useful position, only steps. SDL's y grows downwards,
        // hence the minus.
        return InputFeed::MoveMouseBy({static_cast<float>(motion.xrel), static_cast<float>(-motion.yrel)});
    }
    const SDL_MouseButtonEvent& button = event.button;
    const bool down = button.state == SDL_PRESSED;
    if (mouseIsFinger) {
        if (!down) return InputFeed::TouchUp(kMouseFinger);
        return InputFeed::TouchDown(kMouseFinger, ToPixels(button.x, button.y));
    }
    if (!down) return InputFeed::Release(MouseKey(button.button));
    // Moves first, so that the press lands where the click was even if no motion event came before
    // it.
    if (!SDL_GetRelativeMouseMode()) InputFeed::MoveMouseTo(ToPixels(button.x, button.y));
    InputFeed::Press(MouseKey(button.button));
}

void Window::Native::OnFinger(const SDL_TouchFingerEvent& event) const {
    // SDL gives fingers as fractions of the window from the top left, so no points are involved:
    // (0.25, 0.25) on 1280x720 pixels is (320, 540).
    const Vector2 position = Vector2{event.x, 1 - event.y} * PixelSize();
    if (event.type == SDL_FINGERDOWN) InputFeed::TouchDown(event.fingerId, position);
    if (event.type == SDL_FINGERMOTION) InputFeed::TouchMove(event.fingerId, position);
    if (event.type == SDL_FINGERUP) InputFeed::TouchUp(event.fingerId);
}

void Window::Native::FollowRequests() {
    // Losing the focus gives the pointer back to the desktop, and regaining it captures the mouse
    // again if `Input` still asks for that.
    const auto capture = Input::MouseCaptured() && focused && !mouseIsFinger ? SDL_TRUE : SDL_FALSE;
    if (SDL_GetRelativeMouseMode() != capture) SDL_SetRelativeMouseMode(capture);

    if (Input::TextEntryOpen()) {
        const Vector2 caret = Input::TextEntryCaret() * PointSize() / PixelSize();
        // The reverse of `ToPixels`, for the input method to place its own window. The caret is
        // the rectangle's lower edge: at 100 points from the bottom of 720, it spans 596 to 620
        // from the top.
        SDL_Rect place{static_cast<int>(caret.x), static_cast<int>(PointSize().y - caret.y) - kCaretHeight, 1,
                       kCaretHeight};
        SDL_SetTextInputRect(&place);
        if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    } else if (SDL_IsTextInputActive()) {
        // SDL starts with text input on where there is a real keyboard, so this also turns it off
        // on the first call without a text entry.
        SDL_StopTextInput();
    }
}

// Creating `Native` starts SDL before the body runs. If a later step throws, `native` cleans up
// what was already opened.
Window::Window(const Options& options) : native(std::make_unique<Native>()) {
    // Without a display the library falls back on a driver whose windows nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by name, through the hint or its environment variable, is
    // accepted.
    if (!options.hidden && (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // SDL itself has reported no error here, so this supplies the reason that `Fail` puts in
        // brackets.
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("No display could be opened");
    }

    // The attributes must be set before the window is created, because its pixel format is chosen
    // then.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    native->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags));
    if (!native->window) Fail("No window with OpenGL ES 3.0 could be opened");
    native->context.reset(SDL_GL_CreateContext(native->window.get()));
    if (!native->context) Fail("OpenGL ES 3.0 is not available");

    SDL_SetWindowMinimumSize(native->window.get(), kLeastWidth, kLeastHeight);
    // Acts on the current context, so it has to follow its creation. A visible window waits for
    // the screen in `Present`, a hidden one does not.
    SDL_GL_SetSwapInterval(options.hidden ? 0 : 1);
    native->mouseIsFinger = options.mouseIsFinger;
    current = this;
    Application::hasWindow = true;
}

// The body runs before `native` is destroyed, so `Current` never returns a window whose SDL parts
// are gone.
Window::~Window() {
    current = nullptr;
    Application::hasWindow = false;
}

Window* Window::Current() { return current; }

bool Window::PumpEvents() {
    native->FollowRequests();
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // The loop goes on, so events queued behind the quit still arrive. Only the call that
            // meets the quit returns false.
            case SDL_QUIT: open = false; break;
            case SDL_KEYDOWN: native->OnKeyDown(event.key); break;
            // Also comes for keys whose press was not passed on, such as F11 or the V of a paste.
            case SDL_KEYUP: InputFeed::Release(KeyAt(event.key.keysym.scancode)); break;
            case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
            case SDL_TEXTEDITING: InputFeed::Compose(event.edit.text); break;
            case SDL_MOUSEWHEEL: InputFeed::Scroll(event.wheel.preciseY); break;
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: native->OnMouse(event); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: native->OnFinger(event.tfinger); break;
            case SDL_APP_DIDENTERBACKGROUND:
            case SDL_APP_DIDENTERFOREGROUND: Application::paused.Raise(event.type == SDL_APP_DIDENTERBACKGROUND); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) native->focused = true;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    native->focused = false;
                    // Keys let go while another window has the focus send no event here and would
                    // otherwise stay down.
                    InputFeed::ReleaseAll();
                }
                break;
            default: break;
        }
    }
    return open;
}

void Window::Present() { SDL_GL_SwapWindow(native->window.get()); }
int Window::Width() const { return static_cast<int>(native->PixelSize().x); }
int Window::Height() const { return static_cast<int>(native->PixelSize().y); }

// Takes points, not pixels: on a screen of double density, a width of 1280 makes `Width` 2560.
void Window::Resize(int width, int height) { SDL_SetWindowSize(native->window.get(), width, height); }

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(native->window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::string SystemLocale() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL lists the preferred locale first and ends the list with an entry whose language is null.
    if (!locales || !locales->language) return {};
    const std::string language = locales->language;
    return locales->country ? language + "_" + locales->country : language;
}

bool OpenLink(const std::string& address) {
    const bool web = address.starts_with("https://") || address.starts_with("http://");
    return web && current && SDL_OpenURL(address.c_str()) == 0;
}
