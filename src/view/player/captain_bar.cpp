/*
 * Shows the bar on a pooled widget, at the given place on the server and at an eased one
 * elsewhere.
 */
#include "player/captain_bar.h"

#include "engine/ui/picture.h"
#include "net/behaviour.h"
#include "net/easing.h"

bool CaptainBar::Hold(std::string_view pool) {
    if (!*this) Take(pool, "/Player/Canvas/CaptainUI");
    return static_cast<bool>(*this);
}

void CaptainBar::ShowHealth(Vector3 place, float health, bool visible) {
    constexpr net::Easing kFollow{.jumpBeyond = 3, .rate = 5};
    // Updated even while hidden, so the bar does not reappear at an old place.
    captainUIPosLerp = net::IsServer() ? place : kFollow(captainUIPosLerp, place);
    Show(captainUIPosLerp, visible);
    if (visible) Part<Picture>("HP")->fillAmount = Clamp01(health);
}
