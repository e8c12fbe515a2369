/*
 * FadeIn times the phases and OnFrame does the fading in between, with startFade as the signal
 * from one to the other.
 */
#include "frontend/effects/start_fade_in_effect.h"

#include "engine/ui/picture.h"

namespace {

constexpr Seconds kBlackTime = 0.5s;
constexpr Seconds kFadeTime = 0.3s;
constexpr float kFadeRate = 5;

}  // namespace

Routine StartFadeInEffect::FadeIn() {
    Object().Get<Picture>()->color = kBlack;
    co_await Wait(kBlackTime);
    startFade = true;
    // Time ends the fade, not the colour reached; without enableLerp the picture stays black until
    // then.
    co_await Wait(kFadeTime);
    startFade = false;
    Object().SetActive(false);
}

void StartFadeInEffect::OnFrame() {
    if (!startFade || !enableLerp) return;
    Color& color = Object().Get<Picture>()->color;
    color = Lerp(color, kClear, Clock::Delta() * kFadeRate);
}
