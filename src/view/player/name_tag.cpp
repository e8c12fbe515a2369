/*
 * Gives a unit's record a pooled name label and takes it back, both on the record's signals. The
 * label is shared through `record->playerNameScript`: Attach sets it, the late frame colours and
 * places it, and Return empties it. `PlayerNameRender` reaches the same label through the record
 * that Attach hands to it, and decides when it is visible.
 */
#include "player/name_tag.h"

#include "combat/object_pool.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "match/data_base.h"
#include "player/player_name_render.h"
#include "player/player_name_ui.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

namespace {

constexpr float kTagScale = 0.5f;
constexpr float kDyingBelow = 30, kHurtBelow = 60;

}  // namespace

void NameTag::OnWake() {
    // Nobody looks at a game server's tags; it would place them in every frame.
    if (DataBase::IsGameServer()) return SetEnabled(false);
    record = Object().Get<UnitSync>();
    if (!record) return;
    record->nameTagWanted.Add(*this, &NameTag::Attach);
    record->nameTagReturned.Add(*this, &NameTag::Return);
}

void NameTag::Attach() {
    const auto pool = ObjectPool::Named("PlayerNameUI");
    const auto holder = Scene::Find("/Player/Canvas/PlayerNames");
    // The holder is found first, so nothing is drawn from the pool that could not be placed.
    const auto widget = pool && holder ? pool->GetObject() : nullptr;
    if (!widget) return;
    const auto tag = record->playerNameScript = widget->Get<PlayerNameUI>();
    tag->unitSync = Object();
    tag->playerName->text = record->playerName;
    widget->SetParent(holder, SceneObject::Keep::LocalPlace);
    widget->SetLocalScale(Vector3(kTagScale));
    widget->SetActive(true);
    // Starts hidden, since it has no place over the body yet.
    tag->Hide();
    record->playerState->playerNameRender->unitSyncScript = record;
}

// Late, when both the body and the camera have moved.
void NameTag::OnLateFrame() {
    if (!record || !record->playerNameScript || !record->playerState) return;
    PlayerNameUI& tag = *record->playerNameScript;
    if (!record->IsUnitDead()) {
        const float hp = record->hpSync;
        // 29.5 is dying, 30 is hurt and 60 is healthy; a dead unit's label keeps its last colour.
        tag.ChangeColor(hp < kDyingBelow  ? PlayerNameUI::kDying
                        : hp < kHurtBelow ? PlayerNameUI::kHurt
                                          : PlayerNameUI::kHealthy);
    }
    if (const auto camera = Camera::Main())
        tag.Object().SetPosition(camera->WorldToScreenPoint(record->playerState->playerName->Position()));
}

void NameTag::Return() {
    // Emptied as it is read, so a second signal cannot recycle a label that another soldier has by
    // then.
    if (record)
        if (const auto tag = std::exchange(record->playerNameScript, nullptr)) tag->Recycle();
}
