/*
 * Each enabling restarts the light at intensity 1, and the frames then drain it and switch it off
 * at 0.
 */
#include "frontend/display/gun_fire_light_ctl.h"

#include "engine/render/light.h"
#include "match/data_base.h"

namespace {

constexpr float kFadePerSecond = 5;

}  // namespace

void GunFireLightCtl::OnEnable() {
    if (!lightComponent) lightComponent = Object().Get<Light>();
    lightComponent->intensity = 1;
    lightComponent->SetEnabled(DataBase::dataBaseScript->graphicsLevel >= targetGraphics);
}

void GunFireLightCtl::OnFrame() {
    if (!lightComponent->Enabled()) return;
    // The clamp lands exactly on 0, which the equality test below relies on.
    lightComponent->intensity = std::max(0.0f, lightComponent->intensity - kFadePerSecond * Clock::Delta());
    if (lightComponent->intensity == 0) lightComponent->SetEnabled(false);
}
