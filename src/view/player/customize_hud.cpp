/*
 * Lets the player move and resize the on-screen buttons and keeps the result in a file. The editor
 * works on copies: dragging and the slider change only those, and Store reads them, writes the
 * file and applies the layout to the real buttons as well. At the start the scene's own layout is
 * recorded as the default before a saved one may replace it. Positions are in screen pixels, so a
 * layout is used only at the resolution it was saved at.
 */
#include "player/customize_hud.h"

#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "player/control/player_control.h"

namespace {

Files::Path LayoutFile() { return Files::InDataFolder("/UserHUD.dat"); }

HUD LayoutOf(const CustomizeHUD::Buttons& buttons) {
    HUD layout{.currentResolutionWidth = Screen::width, .currentResolutionHeight = Screen::height};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        layout.positions[i] = {buttons[i]->ScreenPosition(), 0};
        layout.scales[i] = buttons[i]->Object().LocalScale();
    }
    return layout;
}

void Arrange(const CustomizeHUD::Buttons& buttons, const HUD& layout) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->SetScreenPosition(layout.positions[i]);
        buttons[i]->Object().SetLocalScale(layout.scales[i]);
    }
}

}  // namespace

void CustomizeHUD::OnStart() {
    defaults = LayoutOf(buttons);
    Load();
}

// A missing or damaged file leaves the scene's layout, as does the file of old versions, whose form is not known.
void CustomizeHUD::Load() {
    const auto text = Files::Read(LayoutFile());
    const auto saved = text ? HUD::FromJson(*text) : std::nullopt;
    const bool fits =
        saved && saved->currentResolutionWidth == Screen::width && saved->currentResolutionHeight == Screen::height;
    // Must precede Store, which reads the copies. After a change from 1920x1080 to 1280x720 the
    // defaults are applied and then overwrite the old file.
    Apply(fits ? *saved : defaults);
    if (saved && !fits) Store();
}

void CustomizeHUD::Save() {
    ShowEditor(false);
    Store();
}

void CustomizeHUD::Store() {
    const HUD layout = LayoutOf(copies);
    Files::Replace(LayoutFile(), layout.ToJson());
    Apply(layout);
}

void CustomizeHUD::Apply(const HUD& layout) {
    Arrange(buttons, layout);
    Arrange(copies, layout);
    // Button 0 decides this; at a width of 1000, x = 500 already counts as right.
    PlayerControl::singleton->Fire1OnRight = layout.positions[0].x >= Screen::Size().x / 2;
}

void CustomizeHUD::SetAsDefault() { Arrange(copies, defaults); }

void CustomizeHUD::ShowEditor(bool shown) {
    menuUI->SetActive(!shown);
    customizableUI->SetActive(shown);
}

// A menu that opens meanwhile, such as the score board at a round's end, goes behind the editor, or it would hide the
// editor's Save.
void CustomizeHUD::KeepInFront() const {
    SceneObject& window = *customizableUI->Parent();
    SceneObject& screen = *window.Parent();
    if (window.SiblingIndex() + 1 != screen.ChildCount()) window.SetSiblingIndex(screen.ChildCount());
}

void CustomizeHUD::StartMoveButton(Ref<Widget> copy) {
    if (selectedTrans) selectedTrans->Object().Find("HighLight")->SetActive(false);
    selectedTrans = copy;
    copy->Object().Find("HighLight")->SetActive(true);
    allowMove = true;
    slider->Object().SetActive(true);
    // The flag keeps ChangeButtonScale from acting while the slider is set to the selected copy's
    // scale. Scale 1.4 reads 0.4, and a scale outside 1 to 2 could otherwise be changed by the
    // selection alone.
    allowChangeScale = false;
    slider->SetValue(Clamp01(copy->Object().LocalScale().x - 1));
    allowChangeScale = true;
}

void CustomizeHUD::ChangeButtonScale() {
    if (selectedTrans && allowChangeScale)
        selectedTrans->Object().SetLocalScale({slider->Value() + 1, slider->Value() + 1, 1});
}

void CustomizeHUD::OnFrame() {
    if (customizableUI->IsActive()) KeepInFront();
    const bool desktop = PlayerControl::IsWinOrMac();
    if (!selectedTrans || !allowMove || (!desktop && Input::Touches().empty())) return;
    const Vector2 pointer = desktop ? Input::MousePosition() : Input::Touches().front().position;
    // Keeps the button's position at least one pixel inside the screen.
    selectedTrans->SetScreenPosition(glm::clamp(pointer, Vector2(1), Screen::Size() - 1.f));
}
