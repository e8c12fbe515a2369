#pragma once

#include "content/ui/ui.h"
#include "frontend/line.h"

class MainMenu;
class SettingMenu;
class StartMenu;

// The pieces that the title scene is assembled from.

namespace content {

/// What the title scene's windows are built into, and the menus that several of them serve.
struct TitleScreen {
    /// The left column and the tabs.
    ui::Node mainButtons;
    ui::Node panels;
    /// Over all panels.
    ui::Node notices;
    /// Always active, for the components of windows that start hidden.
    SceneObject& logic;
    StartMenu& start;
    MainMenu& tabs;
    SettingMenu& settings;

    /// A hidden panel below the tabs, a column with a header. A `height` of 0 fits the content.
    ui::Node TabPanel(std::string name, Line title, float height = 0) const;
};

/// Something that a window explains.
struct Topic {
    ui::Icon icon;
    Line title, text;
};

/// By mode.
inline constexpr Topic kModeTopics[] = {{ui::Icon::Flag, Line::ModeCheckPoint, Line::ObjectiveCheckPoint},
                                        {ui::Icon::Shield, Line::ModeSurvival, Line::ObjectiveSurvival},
                                        {ui::Icon::Helicopter, Line::ModeEvacuation, Line::ObjectiveEvacuation},
                                        {ui::Icon::Biohazard, Line::ModeInfection, Line::ObjectiveInfection},
                                        {ui::Icon::Sliders, Line::ModeSandbox, Line::ObjectiveSandbox}};

constexpr float kTabPanelWidth = 850;
constexpr float kTabPanelTop = 82;
constexpr float kTallTabPanel = 614;

/// The map behind the menus, with its figures, and the camera.
void BuildBackdrop();
void BuildPlayWindows(const TitleScreen& screen);
void BuildLoadingScreen(ui::Node canvas, StartMenu& start);
void BuildSettingsWindows(const TitleScreen& screen);
void BuildInventoryWindow(const TitleScreen& screen);
void BuildAdvertWindows(const TitleScreen& screen);
/// `credits` shows the player's money.
void BuildShopWindows(const TitleScreen& screen, ui::Node credits);
void BuildHelpWindow(const TitleScreen& screen);

}  // namespace content
