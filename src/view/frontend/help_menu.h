#pragma once

#include "engine/scene/component.h"

/// The help pages. A button's name picks its page: "About", "MainMenu", "Commander" or "Mercenary".
class HelpMenu : public Component {
public:
    Ref<SceneObject> about, mainMenu, commander, mercenary;

    void ShowPage(Ref<SceneObject> button);

private:
    void Mark(SceneObject& button, bool chosen);

    Ref<SceneObject> lastButton;
};
