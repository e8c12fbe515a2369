/*
 * Counts a button's elapsed time up towards cdTime, and from it derives the fill and whether the
 * button can be used, frame by frame. Starting a cool-down sets the elapsed time to zero, ending
 * it sets it to cdTime.
 */
#include "player/cooling.h"

#include "combat/radio_sound.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "match/data_temp.h"

namespace {

/// What each use adds to the shared cool-down.
constexpr float kSharedGrowth = 3;

}  // namespace

void Cooling::OnFrame() {
    const bool cooling = HasCD();
    currentTime = cooling ? currentTime + Seconds(Clock::Delta()) : cdTime;
    image->fillAmount = cooling ? Clamp01(currentTime / cdTime) : 1;
    if (const auto selfButton = Object().Get<Button>()) selfButton->interactable = !cooling;
    if (!cooling && std::exchange(disableImage, false)) ShowImages(false);
    // True only on the frame a shared cool-down runs out, so the sound plays once.
    if (std::exchange(isInCD, cooling) && !cooling && isCommon && RadioSound::radioSound)
        RadioSound::radioSound->PlayStandby();
}

void Cooling::SetCD() {
    if (isCommon) {
        cdTime = Seconds(DataTemp::dataTemp->currentCDTime);
        // With 10 seconds shared, this use takes 10 and the next, on whichever button, 13.
        DataTemp::dataTemp->currentCDTime += kSharedGrowth;
    }
    currentTime = 0s;
}

void Cooling::SetCdWithOverrideTime(Seconds time) {
    cdTime = std::max<Seconds>(time, 1s);
    currentTime = 0s;
    image->fillAmount = 0;
    disableImage = true;
    ShowImages(true);
}

void Cooling::StopCD() {
    ResetCD();
    image->fillAmount = 1;
    disableImage = false;
    ShowImages(false);
}

void Cooling::ShowImages(bool shown) {
    for (const auto& object : {Ref<SceneObject>(Object()), Object().Find("Image")})
        if (const auto picture = object ? object->Get<Picture>() : nullptr) picture->SetEnabled(shown);
}
