/*
 * Moves the choice from one tab to another; colour and page change together, and the page is found
 * by the button's name.
 */
#include "frontend/help_menu.h"

#include "engine/ui/button.h"
#include "frontend/menu_colors.h"

void HelpMenu::ShowPage(Ref<SceneObject> button) {
    if (button == lastButton) return;
    Mark(*button, true);
    // The old page is hidden after the new one is shown, so two buttons must not share a name, or
    // this would hide the page just opened.
    if (lastButton) Mark(*lastButton, false);
    lastButton = button;
}

void HelpMenu::Mark(SceneObject& button, bool chosen) {
    button.Get<Button>()->SetColor(chosen ? kChosenColor : kIdleTabColor);
    const std::pair<std::string_view, Ref<SceneObject>> pages[] = {
        {"About", about}, {"MainMenu", mainMenu}, {"Commander", commander}, {"Mercenary", mercenary}};
    for (const auto& [name, page] : pages) {
        if (name == button.name) page->SetActive(chosen);
    }
}
