/*
 * Makes a text on the canvas and moves it, late in each frame, to just above its object's place on
 * the screen.
 */
#include "samples/mini_game/floating_label.h"

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "samples/mini_game/mini_game_ui.h"

constexpr float kPixelsAbove = 30;

void FloatingLabel::OnStart() {
    if (MiniGameUi::Instance) label = LabelTemplate.Instantiate(MiniGameUi::Instance->Labels).GetInChildren<Label>();
}

void FloatingLabel::OnLateFrame() {
    if (!label || !Camera::Main()) return;
    const Vector3 point = Camera::Main()->WorldToScreenPoint(Position());
    label->text = Text;
    label->SetEnabled(point.z > 0);
    label->Object().SetPosition({point.x, point.y + kPixelsAbove, 0});
}

void FloatingLabel::OnDestroy() {
    // The text hangs below the canvas, so destroying this object would not remove it.
    if (label) label->Object().Destroy();
}
