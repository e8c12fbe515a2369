#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Dropdown;
class Slider;

/// The settings of the title scene. Each change is applied and saved at once.
class SettingMenu : public Component {
public:
    /// Raised after the graphics level has changed.
    static inline Event<> materialEvent;

    Ref<SceneObject> mainButton, settingMenu, aboutMenu;
    Ref<SceneObject> sureWin, graphicsChangeUI, fpsUI;
    Ref<Dropdown> dropDownButton, dropDownFpsButton, dropDownLanguage;
    /// Option 0 is on.
    Ref<Dropdown> dropDownAutoFire, dropDownSound, dropDownShowFps, dropDownBlood;
    Ref<Slider> sensitivityUI;

    void TurnOffTheSettingMenu() { Show(settingMenu, false); }
    void TurnOnTheAboutMenu() { Show(aboutMenu, true); }
    void TurnOffTheAboutMenu() { Show(aboutMenu, false); }
    void TurnOffGraphicsChangeUI();

    void ChangeGraphics(Ref<Dropdown> dropdown);
    void ChangeFPS(Ref<Dropdown> dropdown);
    void ChangeLanguage(Ref<Dropdown> dropdown);
    void ChangeAutoFire(Ref<Dropdown> dropdown);
    void ChangeSound(Ref<Dropdown> dropdown);
    void ChangeShowFps(Ref<Dropdown> dropdown);
    void ChangeBlood(Ref<Dropdown> dropdown);
    /// Saves only once the slider has come to rest.
    void ChangeSensitivity();
    void SaveSensitivity();
    void ChangeMaterial() { materialEvent.Raise(); }

    // Required of this class, though nothing in this program calls these.
    void TurnOnTheSettingMenu() { Show(settingMenu, true); }

private:
    /// Shows the saved values, without applying or saving any.
    void OnStart() override;
    void Show(Ref<SceneObject> panel, bool shown);
};
