// The name over another player's soldier.

#include "combat/object_pool.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "player/player_name_render.h"
#include "player/player_name_ui.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

namespace {

constexpr float kTagScale = 0.5f;
constexpr float kDyingBelow = 30, kHurtBelow = 60;

}  // namespace

// Without the pool, the holder or a free widget the soldier simply goes untagged, and
// `OnLateFrame` skips it.
void UnitSync::AttachNameTag() {
    const auto pool = ObjectPool::Named("PlayerNameUI");
    const auto holder = Scene::Find("/Player/Canvas/PlayerNames");
    const auto widget = pool && holder ? pool->GetObject() : nullptr;
    if (!widget) return;
    playerNameScript = widget->Get<PlayerNameUI>();
    playerNameScript->unitSync = Object();
    playerNameScript->playerName->text = playerName;
    // The scale is set after the parent, so it is relative to the holder.
    widget->SetParent(holder, SceneObject::Keep::LocalPlace);
    widget->SetLocalScale(Vector3(kTagScale));
    widget->SetActive(true);
    playerNameScript->Hide();
    playerState->playerNameRender->unitSyncScript = this;
}

// Late, when both the body and the camera have moved.
void UnitSync::OnLateFrame() {
    if (!playerNameScript || !playerState) return;
    // A dead soldier's tag keeps its last colour but still follows the body.
    if (!IsUnitDead()) {
        // Both bounds are exclusive: 29 is dying, 30 is hurt, 60 is healthy.
        playerNameScript->ChangeColor(hpSync < kDyingBelow  ? PlayerNameUI::kDying
                                      : hpSync < kHurtBelow ? PlayerNameUI::kHurt
                                                            : PlayerNameUI::kHealthy);
    }
    // With no main camera the tag stays where it was.
    if (const auto camera = Camera::Main())
        playerNameScript->Object().SetPosition(camera->WorldToScreenPoint(playerState->playerName->Position()));
}

void UnitSync::ReturnNameTag() {
    // The reference is cleared before the tag is given up, so a second call does nothing and
    // `OnLateFrame` no longer moves a tag that may serve another soldier.
    if (const auto tag = std::exchange(playerNameScript, nullptr)) tag->Recycle();
}
