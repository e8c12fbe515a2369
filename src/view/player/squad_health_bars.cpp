#include "player/squad_health_bars.h"

#include "director/squads/ai_group.h"
#include "director/squads/group_data.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"

namespace {

constexpr float kFullSoldierBar = 100;

bool IsInSight(Vector3 point) {
    const auto camera = Camera::Main();
    return camera && !Physics::IsLineBlocked(point, camera->Position(), MaskOf(Layer::kSightBlocker));
}

}  // namespace

void ZombieSquadBar::OnWake() {
    // Nobody looks at a game server's bars.
    if (DataBase::IsGameServer()) return SetEnabled(false);
    squad = Object().Get<AIGroup>();
}

// After the squad has published its first zombie for this frame.
void ZombieSquadBar::OnLateFrame() {
    if (!squad || !squad->ShowsCaptain()) return;
    // A player's own zombie carries no bar over itself, as a player's own soldier carries no name.
    if (squad->captainControllerId != 0 && NetworkPlayerCtrl::IsOwnId(squad->captainControllerId)) {
        return healthBar.Release();
    }
    if (!healthBar.Hold("ZombieNorHP")) return;
    ZbHpUIDisplay& display = *healthBar.Part<ZbHpUIDisplay>();
    display.aiGroupScript = squad;
    display.nameText->text = squad->ControllerName();
    const float health = squad->captainHp, full = squad->hpDefault;
    // Only a window needs the line of sight.
    const bool visible = Application::hasWindow && health > 0 && IsInSight(squad->captainUIPos);
    healthBar.ShowHealth(squad->captainUIPos, full > 0 ? health / full : 0, visible);
}

void SoldierSquadBar::OnWake() { squad = Object().Get<GroupData>(); }

// After the squad has published its captain for this frame.
void SoldierSquadBar::OnLateFrame() {
    if (!squad || !squad->hasCaptain || !healthBar.Hold("CaptainUI")) return;
    healthBar.ShowHealth(squad->captainUIPos, squad->captainHp / kFullSoldierBar, !DataTemp::MatchHasEnded());
}

void ZbHpUIDisplay::OnFrame() {
    if (aiGroupScript) return;
    nameText->text.clear();
    Object().SetActive(false);
}
