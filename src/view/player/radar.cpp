/*
 * Keeps a blip on the disc for each tracked unit. `Radar` takes one from the pool when
 * `bodyTracked` is raised, unless a blip already follows that body. From then on the blip checks
 * itself on a timer, and deactivates itself once its unit no longer counts. The disc turns by the
 * camera's yaw, so the blips' offsets can stay in world directions.
 */
#include "player/radar.h"

#include "combat/object_pool.h"
#include "engine/ui/picture.h"
#include "player/control/player_control.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

namespace {

constexpr Seconds kSweep = 2s;

}  // namespace

void Radar::OnStart() {
    radarScript = this;
    UnitSync::bodyTracked.Add(*this, &Radar::AddRadarUnit);
}

void Radar::OnFrame() { radar_Soldier->SetLocalEulerAngles({0, 0, cameraTrans->EulerAngles().y}); }

void Radar::AddRadarUnit(Ref<SceneObject> obj, bool isHuman) {
    // A pooled body may be back in play before its blip has noticed the death.
    for (const auto& blip : radar_Soldier->GetAllInChildren<RadarUnit>())
        if (blip->Tracks(obj)) return;
    const Ref<SceneObject> blip = ObjectPool::Named("RadarUnits")->GetObject();
    blip->SetParent(radar_Soldier, SceneObject::Keep::LocalPlace);
    blip->SetActive(true);
    blip->Get<RadarUnit>()->Track(obj, isHuman, cameraTrans);
}

void RadarUnit::Track(Ref<SceneObject> unit, bool isHuman, Ref<SceneObject> camera) {
    targetTrans = unit;
    cameraTrans = camera;
    playerState = isHuman ? unit->Get<PlayerState>() : nullptr;
    enemyState = isHuman ? nullptr : unit->Get<EnemyState>();
    unitImage = Object().Get<Picture>();
    unitImage->color = isHuman ? kWhite : kRed;
    // Hidden until the first check has given it a place.
    unitImage->SetEnabled(false);
    Every<&RadarUnit::Check>(kSweep, kSweep);
}

bool RadarUnit::Lives() const {
    if (!targetTrans || !targetTrans->IsActive()) return false;
    // Asked at each check, so a soldier that the local player takes over loses its blip.
    return playerState ? !playerState->isDead && targetTrans != PlayerControl::player
                       : enemyState && !enemyState->isDead;
}

void RadarUnit::Check() {
    if (!Lives()) {
        // Stopped before the blip goes back, since Track starts a timer for the next unit.
        Cancel<&RadarUnit::Check>();
        Object().SetActive(false);
        return;
    }
    const Vector3 away = Flat(targetTrans->Position() - cameraTrans->Position());
    const int metres = TruncateToInt(Length(away));
    unitImage->SetEnabled(metres < Radar::kRange);
    // Height is ignored, and 20 metres lie at 45 * 20 / 60 = 15 from the centre.
    Object().Get<Widget>()->offset =
        Normalized(Vector2(away.x, away.z)) * (Radar::kRadius * static_cast<float>(metres) / Radar::kRange);
}
