/*
 * Carries settings between the widgets and the store. OnStart fills the widgets from the store;
 * after that each handler writes its new value there, applies it if it needs applying, and saves.
 * The sensitivity is stored at once too, but a timer puts off its save. All of this needs
 * DataBase::dataBaseScript to be set first.
 */
#include "frontend/setting_menu.h"

#include "engine/audio/audio_device.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "frontend/display/set_resolution.h"
#include "frontend/graphics_switches.h"
#include "frontend/languages.h"
#include "match/data_base.h"

namespace {

constexpr Seconds kSensitivitySaveDelay = 0.5s;

DataBase& Store() { return *DataBase::dataBaseScript; }

// On is option 0, so SaveSwitch takes that option as on and any other as off.
int OptionOf(bool on) { return on ? 0 : 1; }

void SaveSwitch(bool& setting, const Dropdown& dropdown) {
    setting = dropdown.Value() == OptionOf(true);
    Store().Save();
}

void ApplyVolume() { AudioDevice::volume = Store().sound ? 1 : 0; }

}  // namespace

void SettingMenu::OnStart() {
    const DataBase& store = Store();
    dropDownButton->SetValueSilently(store.graphicsLevel);
    dropDownFpsButton->SetValueSilently(store.maxFpsValue);
    // Languages count from 1 and options from 0: language 2 is option 1. ChangeLanguage adds the 1
    // back.
    dropDownLanguage->SetValueSilently(static_cast<int>(Languages::singleton->language) - 1);
    dropDownAutoFire->SetValueSilently(OptionOf(store.autoFire));
    dropDownSound->SetValueSilently(OptionOf(store.sound));
    dropDownShowFps->SetValueSilently(OptionOf(store.showFps));
    dropDownBlood->SetValueSilently(OptionOf(store.bloody));
    sensitivityUI->SetValueSilently(store.sensitivity);
    ApplyVolume();
}

void SettingMenu::Show(Ref<SceneObject> panel, bool shown) {
    panel->SetActive(shown);
    mainButton->SetActive(!shown);
}

void SettingMenu::TurnOffGraphicsChangeUI() {
    sureWin->SetActive(false);
    graphicsChangeUI->SetActive(false);
}

void SettingMenu::ChangeGraphics(Ref<Dropdown> dropdown) {
    // Compared before the store is overwritten, or a raise could not be told. Going from 1 to 2 on
    // Android opens the window, but the new level is stored either way.
    if (dropdown->Value() > Store().graphicsLevel && Application::CurrentPlatform() == Platform::Android) {
        sureWin->SetActive(true);
        graphicsChangeUI->SetActive(true);
    }
    Store().graphicsLevel = dropdown->Value();
    Store().Save();
    ApplyGraphicsLevel();
}

void SettingMenu::ChangeFPS(Ref<Dropdown> dropdown) {
    Store().maxFpsValue = dropdown->Value();
    Store().ApplyFrameRate();
    Store().Save();
}

void SettingMenu::ChangeLanguage(Ref<Dropdown> dropdown) {
    Languages& languages = *Languages::singleton;
    Store().gameLanguage = dropdown->Value() + 1;
    languages.language = static_cast<Languages::Language>(Store().gameLanguage);
    // Loaded before the event is raised, so that listeners such as the region's title rebuild
    // their text in the new language.
    languages.LoadLanguage();
    languages.OnDropDownValueChanged.Raise();
    Store().Save();
}

void SettingMenu::ChangeAutoFire(Ref<Dropdown> dropdown) { SaveSwitch(Store().autoFire, *dropdown); }

void SettingMenu::ChangeBlood(Ref<Dropdown> dropdown) { SaveSwitch(Store().bloody, *dropdown); }

void SettingMenu::ChangeSound(Ref<Dropdown> dropdown) {
    SaveSwitch(Store().sound, *dropdown);
    // Reads the setting from the store, so it has to follow SaveSwitch.
    ApplyVolume();
}

void SettingMenu::ChangeShowFps(Ref<Dropdown> dropdown) {
    SaveSwitch(Store().showFps, *dropdown);
    fpsUI->SetActive(Store().showFps);
}

void SettingMenu::ChangeSensitivity() {
    Store().sensitivity = sensitivityUI->Value();
    // Each move replaces the pending save, so a long drag saves once, 0.5 s after its last move.
    Cancel<&SettingMenu::SaveSensitivity>();
    After<&SettingMenu::SaveSensitivity>(kSensitivitySaveDelay);
}

void SettingMenu::SaveSensitivity() { Store().Save(); }
