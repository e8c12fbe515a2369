// The health bar over a zombie squad's first unit, with the name of the player who drives it.

#include "director/rules/rules_menu.h"
#include "director/squads/ai_group.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "match/data_temp.h"
#include "match/layers.h"
#include "net/easing.h"
#include "units/enemy_state.h"

namespace {

constexpr net::Easing kFollow{.jumpBeyond = 3, .rate = 5};

bool IsInSight(Vector3 point) {
    const auto camera = Camera::Main();
    return camera && !Physics::IsLineBlocked(point, camera->Position(), MaskOf(Layer::kSightBlocker));
}

}  // namespace

void AIGroup::RpcSendZombieType(bool soldier) {
    isSoldier = soldier;
    hasRecivedZbTp = true;
}

void AIGroup::RpcSendControllerInfo(std::string name) { controllerName = std::move(name); }

void AIGroup::OnLateFrame() {
    if (!RulesMenu::singleton->showHp || isSoldier || !hasRecivedZbTp) return;
    if (IsServer()) {
        if (group.empty()) return;
        PublishCaptain();
    }
    if (!healthBar) {
        healthBar.Take("ZombieNorHP", "/Player/Canvas/CaptainUI");
        if (!healthBar) return;
        healthBar.Part<ZbHpUIDisplay>()->aiGroupScript = this;
    }
    captainUIPosLerp = IsServer() ? *captainUIPos : kFollow(captainUIPosLerp, captainUIPos);
    // Only a window needs the line of sight.
    const bool visible = Application::hasWindow && captainHp > 0 && IsInSight(captainUIPos);
    healthBar.Show(captainUIPosLerp, visible);
    if (!visible) return;
    healthBar.Part<Picture>("HP")->fillAmount = Clamp01(captainHp / hpDefault);
    healthBar.Part<Label>("Name")->text = controllerName;
}

void AIGroup::PublishCaptain() {
    if (!captain) {
        captain = group.front()->Object().Get<EnemyState>();
        hpDefault = captain->hp;
    }
    // Once it has died, its body may be another zombie's.
    if (captainHp <= 0) return;
    captainUIPos = captain->raycast->Position();
    captainHp = captain->hp;
    if (captain->hp <= 0 ||
        std::exchange(controlledByPlayerZbTmp, captain->controlledByPlayer) == captain->controlledByPlayer)
        return;
    const PlayerStats* driver =
        captain->controlledByPlayer ? DataTemp::dataTemp->StatsOf(captain->controllerId) : nullptr;
    ToAll<&AIGroup::RpcSendControllerInfo>(driver ? driver->name : "");
}

void ZbHpUIDisplay::OnFrame() {
    if (aiGroupScript) return;
    nameText->text.clear();
    Object().SetActive(false);
}
