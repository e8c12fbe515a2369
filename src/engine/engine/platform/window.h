#pragma once

#include <memory>
#include <string>

/// The game's window, with its OpenGL ES 3.0 context current on the thread that opened it.
/// `Application::hasWindow` holds for as long as it exists.
class Window {
public:
    struct Options {
        std::string title = "Cordon";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        /// A hidden window still has its context, for drawing to textures.
        bool hidden = false;
        /// Makes the mouse act as a finger, to try the phone's controls on a desktop.
        bool mouseIsFinger = false;
    };

    /// Throws `std::runtime_error`, with a line for the player, when there is no display or no GL.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The open window, or null in a process without one.
    static Window* Current();

    /// Feeds what has happened to `InputFeed`, and carries out mouse capture and text entry as
    /// `Input` asks for them. False once the player has closed the window.
    bool PumpEvents();
    void Present();

    /// The size of the picture in pixels, which on a dense screen is more than the window's.
    int Width() const;
    int Height() const;
    void Resize(int width, int height);
    /// F11 and Alt+Enter switch this as well.
    void SetFullscreen(bool fullscreen);

private:
    struct Native;
    std::unique_ptr<Native> native;
};

/// The player's preferred language and country, such as "pt_BR" or "ja"; empty when unknown.
std::string SystemLocale();

/// Opens a web address in the player's browser. False for anything but http and https, and when
/// there is no window or no browser.
bool OpenLink(const std::string& address);
