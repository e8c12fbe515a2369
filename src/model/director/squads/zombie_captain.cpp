// What every peer learns of a zombie squad's first unit: its place, its health and the name of the player who drives
// it.

#include "director/rules/rules_menu.h"
#include "director/squads/ai_group.h"
#include "match/data_temp.h"
#include "units/enemy_state.h"

void AIGroup::RpcSendZombieType(bool soldier) {
    isSoldier = soldier;
    hasRecivedZbTp = true;
}

void AIGroup::RpcSendControllerInfo(std::string name) { controllerName = std::move(name); }

bool AIGroup::ShowsCaptain() const {
    if (!RulesMenu::singleton->showHp || isSoldier || !hasRecivedZbTp) return false;
    return !IsServer() || !group.empty();
}

void AIGroup::OnLateFrame() {
    if (ShowsCaptain() && IsServer()) PublishCaptain();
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
    if (captain->hp <= 0 || controlledByPlayerZbTmp == captain->controlledByPlayer) return;
    controlledByPlayerZbTmp = captain->controlledByPlayer;
    captainControllerId = captain->controlledByPlayer ? captain->controllerId : 0;
    const PlayerStats* driver =
        captain->controlledByPlayer ? DataTemp::dataTemp->StatsOf(captain->controllerId) : nullptr;
    ToAll<&AIGroup::RpcSendControllerInfo>(driver ? driver->name : "");
}
