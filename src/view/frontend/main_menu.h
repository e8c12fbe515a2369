#pragma once

#include "engine/scene/component.h"

class AudioSource;

/// The title scene's row of tabs. Each opens its panel and closes the others, or closes its own when that is open.
class MainMenu : public Component {
public:
    Ref<SceneObject> startMenu1, startMenu2, military, store, settings, help;
    Ref<SceneObject> exit;
    /// The start tab opens the second start panel.
    bool startMenu = false;

    // Each takes the tab's own object.
    void StartMenu(Ref<SceneObject> button);
    void Military(Ref<SceneObject> button) { Toggle(button, military); }
    void Store(Ref<SceneObject> button) { Toggle(button, store); }
    void Settings(Ref<SceneObject> button) { Toggle(button, settings); }
    void Help(Ref<SceneObject> button) { Toggle(button, help); }
    void CloseTabs();

    void ClickSound();

    // Required of this class, though nothing in this program calls these.
    void ExitBack();
    void Exit();

private:
    void OnStart() override;
    void OnFrame() override;
    void Toggle(Ref<SceneObject> button, Ref<SceneObject> panel);

    Ref<SceneObject> lastButton, lastPanel;
    Ref<AudioSource> audioSource;
};
