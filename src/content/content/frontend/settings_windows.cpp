/*
 * Builds the settings panel and the About window. Each setting is a row with an icon, a caption
 * and a control, whose changes go to a method of SettingMenu. The controls are also stored in the
 * menu's fields, so it can reach them itself. For the dropdowns the order of the options is what
 * gives a choice its number.
 */
#include "content/frontend/title_parts.h"
#include "content/ui/notices.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "frontend/line.h"
#include "frontend/main_menu.h"
#include "frontend/profile_display.h"
#include "frontend/setting_menu.h"
#include "frontend/start_menu.h"

namespace content {
namespace {

using ui::Icon;
using ui::Node;

/// At 0 the view could not be turned at all.
constexpr float kLeastSensitivity = 0.05f;

void BuildSettingsPanel(const TitleScreen& screen) {
    SettingMenu& menu = screen.settings;
    const Node panel = screen.TabPanel("Settings", Line::Settings);
    menu.settingMenu = screen.tabs.settings = panel;

    const Node list = panel.AddColumn("List", 12);
    // Makes an empty row with its caption; the caller adds the control.
    const auto row = [&](Icon icon, Line caption) {
        const Node field = list.Field(caption).Height(ui::kControlHeight);
        // Field has already put the caption in, so the icon is moved to the front of the row.
        field.Icon(icon, 22).Tint(ui::kMutedText).Object().SetSiblingIndex(0);
        return field;
    };
    // Adds a row with a dropdown and binds the dropdown as the argument of the change method. The
    // result goes into a field of the menu.
    const auto choice = [&](const char* name, Icon icon, Line caption, const std::vector<ui::Words>& options,
                            auto change) {
        const Node dropdown = row(icon, caption).Dropdown(options).Named(name);
        return dropdown.OnChange(menu, change, dropdown);
    };
    // On comes first, so option 0 means on and option 1 means off.
    const std::vector<ui::Words> onOff{Line::On, Line::Off};
    // Each language is written in its own words and not taken from Line, so players can find
    // theirs whatever language is active. A new one belongs at the end, or the later numbers
    // shift.
    menu.dropDownLanguage =
        choice("Language", Icon::Globe, Line::Language,
               {"English", "简体中文", "繁體中文", "Español", "日本語", "Русский", "Français", "Português"},
               &SettingMenu::ChangeLanguage);
    menu.dropDownButton = choice("Graphics", Icon::Contrast, Line::Graphics,
                                 {Line::Low, Line::Medium, Line::High, Line::Ultra}, &SettingMenu::ChangeGraphics);
    // The choice is a place in this list, not a rate: option 2 stands for 90.
    menu.dropDownFpsButton =
        choice("FrameRate", Icon::Clock, Line::FrameRate, {"30", "60", "90", "120"}, &SettingMenu::ChangeFPS);
    menu.dropDownShowFps = choice("ShowFps", Icon::Scores, Line::ShowFps, onOff, &SettingMenu::ChangeShowFps);
    menu.dropDownSound = choice("Sound", Icon::Sound, Line::Sound, onOff, &SettingMenu::ChangeSound);
    menu.dropDownBlood = choice("Blood", Icon::Spit, Line::Blood, onOff, &SettingMenu::ChangeBlood);
    menu.dropDownAutoFire = choice("AutoFire", Icon::Fire, Line::AutoFire, onOff, &SettingMenu::ChangeAutoFire);
    menu.sensitivityUI =
        row(Icon::Aim, Line::Sensitivity).Slider(kLeastSensitivity, 1).OnChange(menu, &SettingMenu::ChangeSensitivity);

    panel.Divider();
    panel.AddRow("Buttons")
        .Aligned(Align::End)
        .Button(Line::Close, menu, &SettingMenu::TurnOffTheSettingMenu)
        .Width(180);

    // The warning below is built undimmed, so the menu gets this dimmer to go with it.
    menu.sureWin = ui::AddDimmer(screen.notices, "SettingsDimmer");
    menu.graphicsChangeUI =
        ui::AddUndimmedNotice(screen.notices, "GraphicsWarning", Line::Graphics, Line::GraphicsWarning)
            .Answer(Line::Ok, menu, &SettingMenu::TurnOffGraphicsChangeUI, true)
            .root;
}

// Builds the About window, whose buttons depend on the platform and the settings.
void BuildAbout(const TitleScreen& screen) {
    const ui::Notice about = ui::AddNotice(screen.panels, "About", Line::About, Line::AboutText);
    about.Detail(Line::Version).Add<GetAppVersion>();
    if (Application::IsPhone()) about.Answer(Line::RateGame, screen.start, &StartMenu::RateGame);
    // With no link in the settings the button is left out.
    if (!Settings::Get("links.privacy_policy").Text().empty()) {
        about.Answer(Line::PrivacyPolicy, screen.start, &StartMenu::OpenPrivacyPolicy);
    }
    // Added after the optional buttons, so Back comes last whichever of them are there.
    screen.settings.aboutMenu = about.Answer(Line::Back, screen.settings, &SettingMenu::TurnOffTheAboutMenu, true).root;
}

}  // namespace

void BuildSettingsWindows(const TitleScreen& screen) {
    BuildSettingsPanel(screen);
    BuildAbout(screen);
}

}  // namespace content
