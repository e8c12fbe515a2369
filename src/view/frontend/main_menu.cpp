/*
 * Runs the title scene's tabs through one routine that first closes whatever is open and then
 * opens the clicked tab's panel, unless that panel was the open one. The last button and panel are
 * remembered together, so that the tab can be recoloured even when its panel has hidden itself,
 * which the frame check notices.
 */
#include "frontend/main_menu.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "frontend/menu_colors.h"
#include "frontend/visibility.h"
#include "match/data_base.h"

void MainMenu::OnStart() { audioSource = Object().Get<AudioSource>(); }

void MainMenu::OnFrame() {
    if (Input::Pressed(Key::Escape) && !InputField::KeyboardTaken()) exit->SetActive(true);
    // A panel may have closed itself.
    if (lastPanel && !lastPanel->ActiveSelf()) CloseTabs();
}

void MainMenu::StartMenu(Ref<SceneObject> button) {
    Toggle(button, startMenu && !startMenu1->ActiveSelf() ? startMenu2 : startMenu1);
}

void MainMenu::Toggle(Ref<SceneObject> button, Ref<SceneObject> panel) {
    // Read before CloseTabs, which hides this panel too. Read afterwards, it would be true every
    // time, and a second click could never close the panel.
    const bool opens = !panel->ActiveSelf();
    CloseTabs();
    if (!opens) return;
    button->Get<Button>()->SetColor(kChosenColor);
    panel->SetActive(true);
    lastButton = button;
    lastPanel = panel;
}

void MainMenu::CloseTabs() {
    if (lastButton) lastButton->Get<Button>()->SetColor(kIdleTabColor);
    lastButton = lastPanel = {};
    HideAll({startMenu1, startMenu2, military, store, settings, help});
}

void MainMenu::ExitBack() { exit->SetActive(false); }

void MainMenu::Exit() { Application::Quit(); }

void MainMenu::ClickSound() {
    if (audioSource && DataBase::dataBaseScript->sound) audioSource->Play();
}
