/*
 * Enabling notes the widget's full size, shrinks it to a narrow strip and schedules the close. The
 * frames then ease the size towards the full one or the strip, as fadeOut says. Disabling restores
 * the full size, because the next enabling measures it again.
 */
#include "frontend/effects/result_ui_effect.h"

#include "engine/ui/picture.h"

namespace {

constexpr Seconds kOpenTime = 3s;
constexpr float kClosedWidth = 30;
constexpr float kResizeRate = 8;
constexpr float kFlashRate = 10;
// The easing nears its target ever more slowly, so these distances count as having arrived:
// closing ends at a width of 35, not 30.
constexpr float kOpenWithin = 1;
constexpr float kClosedWithin = 5;

}  // namespace

void ResultUIEffect::OnEnable() {
    rectTrans = Object().Get<Widget>();
    resultImage = Object().Find("Image")->Get<Picture>();
    resultText = Object().Find("Text");
    fadeOut = false;
    resultText->SetActive(false);
    resultImage->color = kWhite;
    fadeInSize = rectTrans->size;
    rectTrans->size = fadeOutSize = {kClosedWidth, fadeInSize.y};
    After<&ResultUIEffect::StartClosing>(kOpenTime);
}

void ResultUIEffect::OnFrame() {
    Vector2& size = rectTrans->size;
    size = Lerp(size, fadeOut ? fadeOutSize : fadeInSize, Clock::Delta() * kResizeRate);
    if (fadeOut) {
        resultText->SetActive(false);
        if (size.x <= fadeOutSize.x + kClosedWithin) Object().SetActive(false);
    } else if (std::abs(size.x - fadeInSize.x) < kOpenWithin) {
        resultText->SetActive(true);
        // The flash holds its full white until the banner is open.
        resultImage->color = Lerp(resultImage->color, kWhite.WithAlpha(0), Clock::Delta() * kFlashRate);
    }
}

// Also when it is hidden early, or the next opening would take the half-open size for the whole.
void ResultUIEffect::OnDisable() {
    Cancel<&ResultUIEffect::StartClosing>();
    if (rectTrans) rectTrans->size = fadeInSize;
}
