#include "frontend/display/graphics_level_ctl.h"

#include "engine/render/light.h"
#include "match/data_base.h"

void GraphicsLevelCtl::OnStart() {
    if (DataBase::dataBaseScript->graphicsLevel >= targetGraphics) return;
    if (const auto light = Object().Get<Light>()) {
        light->shadows = false;
    } else {
        Object().SetActive(false);
    }
}
