#pragma once

#include "engine/scene/component.h"
#include "player/hud_layout.h"

class Slider;
class Widget;

/// Lets the player move and scale the touch buttons, and keeps that layout for the resolution it was made at.
class CustomizeHUD : public Component {
public:
    /// In the order of `HUD::kButtons`.
    using Buttons = std::array<Ref<Widget>, HUD::kButtons.size()>;

    // Set by the scene
    /// The menu that the editor opens from, and the editor.
    Ref<SceneObject> menuUI, customizableUI;
    /// The live buttons, and the editor's copies, each with a child "HighLight".
    Buttons buttons, copies;
    Ref<Slider> slider;

    void OpenCustomizableUI() { ShowEditor(true); }
    void StartMoveButton(Ref<Widget> copy);
    void StopMoveButton() { allowMove = false; }
    void ChangeButtonScale();
    /// Puts the copies where the scene had the buttons.
    void SetAsDefault();
    /// Closes the editor, writes its layout and applies it.
    void Save();

private:
    void OnStart() override;
    void OnFrame() override;
    void Load();
    void Store();
    void Apply(const HUD& layout);
    void ShowEditor(bool shown);
    void KeepInFront() const;

    HUD defaults;
    Ref<Widget> selectedTrans;
    bool allowMove = false;
    bool allowChangeScale = true;
};
