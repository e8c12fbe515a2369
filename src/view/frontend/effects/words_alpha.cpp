/*
 * Run shows the text and starts a repeating Fade, which after the wait takes about 2 s to reach 0
 * and then cancels itself.
 */
#include "frontend/effects/words_alpha.h"

#include "engine/ui/widget.h"

namespace {

constexpr Seconds kFadePeriod = 0.1s;
constexpr float kFadeStep = 0.05f;

}  // namespace

Ref<CanvasGroup> WordsAlpha::GetCanvasGroup() {
    const auto group = Object().Get<CanvasGroup>();
    return group ? group : Object().Add<CanvasGroup>();
}

void WordsAlpha::Run() {
    // Ends a fade still under way, which would otherwise go on beside the new one.
    Cancel<&WordsAlpha::Fade>();
    GetCanvasGroup()->alpha = alpha = 1;
    Every<&WordsAlpha::Fade>(startFadeTime, kFadePeriod);
}

void WordsAlpha::Fade() {
    alpha -= kFadeStep;
    if (alpha < 0) {
        alpha = 0;
        Cancel<&WordsAlpha::Fade>();
    }
    GetCanvasGroup()->alpha = alpha;
}
