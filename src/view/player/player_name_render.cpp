/*
 * Shows or hides a soldier's name label in each frame, through the record that `NameTag` sets
 * here, and does nothing while the record or its label is absent.
 */
#include "player/player_name_render.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "player/player_name_ui.h"
#include "units/unit_sync.h"

void PlayerNameRender::OnStart() { renderer = Object().GetInChildren<SkinnedMeshRenderer>(Inactive::Include); }

void PlayerNameRender::OnFrame() {
    constexpr Vector3 kHead{0, 2, 0};
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !unitSyncScript || !unitSyncScript->playerNameScript) return;
    // Without a window nothing is drawn, so only the direction counts.
    const bool inView = !Application::hasWindow || !renderer || renderer->IsVisible();
    // The product is negative when the head, two units up, lies behind the camera.
    if (inView && Dot(camera->Object().Forward(), Position() + kHead - camera->Position()) >= 0)
        unitSyncScript->playerNameScript->Show();
    else
        unitSyncScript->playerNameScript->Hide();
}
