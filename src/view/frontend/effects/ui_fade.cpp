/*
 * Each frame fades and enlarges the marker and pins it to where its world point appears on the
 * screen.
 */
#include "frontend/effects/ui_fade.h"

#include "engine/render/camera.h"
#include "engine/ui/widget.h"

namespace {

constexpr float kStartSize = 10;
constexpr float kGrowthPerFrame = 4;
// Steps count by frame, not by time: 1 / 0.05 makes about 20 frames, in which the size goes from
// 10 to about 90.
constexpr float kFadePerFrame = 0.05f;

}  // namespace

void UIFade::Rewind() {
    Object().Get<CanvasGroup>()->alpha = 1;
    Object().Get<Widget>()->size = Vector2(kStartSize);
}

void UIFade::OnFrame() {
    float& alpha = Object().Get<CanvasGroup>()->alpha;
    alpha -= kFadePerFrame;
    Object().Get<Widget>()->size += kGrowthPerFrame;
    if (const auto camera = Camera::Main()) Object().SetPosition(camera->WorldToScreenPoint(followPos));
    if (alpha <= 0) Object().SetActive(false);
}
