/*
 * Plays a pretend video by running a timer while the panel is open. `Initialize` and `Load` raise
 * their answers before they return, so listeners must already be attached.
 */
#include "frontend/ads/local_ads.h"

#include "engine/ui/picture.h"

void LocalAds::Initialize(const std::string&) {
    isInitialized = true;
    initialized.Raise();
}

void LocalAds::Show(const std::string& placement) {
    showing = placement;
    played = 0s;
    panel->SetActive(true);
}

void LocalAds::OnFrame() {
    if (!panel->ActiveSelf()) return;
    played += Seconds(Clock::Delta());
    progress->fillAmount = played / kLength;
    if (played >= kLength) Finish(true);
}

void LocalAds::Finish(bool watched) {
    // Closed before the event, so a listener may call `Show` again.
    panel->SetActive(false);
    shown.Raise(showing, watched);
}
