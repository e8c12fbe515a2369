/*
 * Switches detail on or off when the graphics level changes. An object with a light stays active
 * and loses only its shadows, while others are deactivated below the target level.
 */
#include "frontend/display/graphics_level_ctl.h"

#include "engine/render/light.h"
#include "frontend/setting_menu.h"
#include "match/data_base.h"

// From waking, because it may deactivate its own object.
void GraphicsLevelCtl::OnWake() { SettingMenu::materialEvent.Add(*this, &GraphicsLevelCtl::FollowLevel); }

void GraphicsLevelCtl::OnStart() {
    // Remembered so that a light set up without shadows never gains them.
    if (const auto light = Object().Get<Light>()) castsShadows = light->shadows;
    FollowLevel();
}

void GraphicsLevelCtl::FollowLevel() {
    const bool reached = DataBase::dataBaseScript->graphicsLevel >= targetGraphics;
    if (const auto light = Object().Get<Light>()) {
        light->shadows = reached && castsShadows;
    } else {
        Object().SetActive(reached);
    }
}
