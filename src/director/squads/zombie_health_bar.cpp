// The health bar over a zombie squad's first unit, with the name of the player who drives it.

#include "director/rules/rules_menu.h"
#include "director/squads/ai_group.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "match/data_temp.h"
#include "match/layers.h"
#include "units/enemy_state.h"

namespace {

// Without a main camera nothing counts as in sight.
bool IsInSight(Vector3 point) {
    const auto camera = Camera::Main();
    return camera && !Physics::IsLineBlocked(point, camera->Position(), MaskOf(Layer::kSightBlocker));
}

}  // namespace

void AIGroup::RpcSendZombieType(bool soldier) {
    isSoldier = soldier;
    // Until this is set, isSoldier may not be the server's answer, so OnLateFrame draws no bar.
    hasRecivedZbTp = true;
}

void AIGroup::RpcSendControllerInfo(std::string name) { controllerName = std::move(name); }

void AIGroup::OnLateFrame() {
    if (!RulesMenu::singleton->showHp || isSoldier || !hasRecivedZbTp) return;
    if (IsServer()) {
        // PublishCaptain reads the front unit, so there has to be one.
        if (group.empty()) return;
        PublishCaptain();
    }
    if (!healthBar.Hold("ZombieNorHP")) return;
    ZbHpUIDisplay& display = *healthBar.Part<ZbHpUIDisplay>();
    // Lets the display notice by itself that the squad has gone; its OnFrame then clears the name
    // and turns it off.
    display.aiGroupScript = this;
    display.nameText->text = controllerName;
    // Only a window needs the line of sight.
    const bool visible = Application::hasWindow && captainHp > 0 && IsInSight(captainUIPos);
    // An hpDefault of 0 gives an empty bar instead of a division by zero.
    healthBar.ShowHealth(captainUIPos, hpDefault > 0 ? captainHp / hpDefault : 0, visible);
}

void AIGroup::PublishCaptain() {
    // The first unit becomes captain here, and its hp at that moment counts as full health.
    if (!captain) {
        captain = group.front()->Object().Get<EnemyState>();
        hpDefault = captain->hp;
    }
    // Once it has died, its body may be another zombie's.
    if (captainHp <= 0) return;
    captainUIPos = captain->raycast->Position();
    captainHp = captain->hp;
    // The name goes out only when the driving changes, and not for a dead captain. With no driver
    // an empty name is sent, which clears the label.
    if (captain->hp <= 0 || controlledByPlayerZbTmp == captain->controlledByPlayer) return;
    controlledByPlayerZbTmp = captain->controlledByPlayer;
    const PlayerStats* driver =
        captain->controlledByPlayer ? DataTemp::dataTemp->StatsOf(captain->controllerId) : nullptr;
    ToAll<&AIGroup::RpcSendControllerInfo>(driver ? driver->name : "");
}

void ZbHpUIDisplay::OnFrame() {
    if (aiGroupScript) return;
    nameText->text.clear();
    Object().SetActive(false);
}
