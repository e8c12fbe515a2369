// A soldier's healing and regeneration, and the effects of being hurt and healed.

#include "combat/object_pool.h"
#include "director/wave_manager.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "match/data_base.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

namespace {

// Health a second, for each level of the perk. A medic's level is the wave's number, with a head start.
constexpr float kMedicRegeneration = 0.05f, kMercenaryRegeneration = 0.08f, kNorthRegeneration = 0.02f;
// On wave 2 the level is 5, which gives 0.25 health a second, or one point in about four seconds,
// provided kHighestPerk is not lower.
constexpr int kMedicHeadStart = 3;

// Rolled each time regeneration completes a whole point, not each second.
constexpr int kMedicPercent = 10;
constexpr float kMedicRange = 9;
/// A guard weapon heals its holder up to this.
constexpr float kGuardHealsBelow = 50;
constexpr Vector3 kEffectOffset{0, 2, 0};

// Normal takes its level from the wave and ignores perkFactor; the other two use perkFactor, and
// the remaining types do not regenerate.
float RegenerationPerSecond(const PlayerState& soldier) {
    const auto perk = static_cast<float>(soldier.perkFactor);
    switch (soldier.characterType) {
        case PlayerState::CharacterType::Normal: {
            const int level = WaveManager::waveManagerScript->wavesCurrent + kMedicHeadStart;
            return kMedicRegeneration * static_cast<float>(std::clamp(level, 0, PlayerState::kHighestPerk));
        }
        case PlayerState::CharacterType::Mercenary: return kMercenaryRegeneration * perk;
        case PlayerState::CharacterType::North: return kNorthRegeneration * perk;
        default: return 0;
    }
}

}  // namespace

// Health does not change here. The dose waits in the store until Healing, which runs once a
// second, pays it out.
void PlayerState::Heal() {
    recovery.Store();
    if (unitSyncScript) unitSyncScript->ToAll<&UnitSync::RpcHealEffect>();
}

void PlayerState::HealImmediately(int value) {
    // Without the first test, healing would bring a dead soldier back above zero. At full health
    // not even the effect is shown.
    if (hp <= 0 || hp >= hpDefault) return;
    hp = std::min(hp + static_cast<float>(value), hpDefault);
    if (unitSyncScript) unitSyncScript->ToAll<&UnitSync::RpcHealEffect>();
}

void PlayerState::Healing() { recovery.PayOut(hp, hpDefault); }

void PlayerState::AutoRecover() {
    // Fractions gather inside recovery, so most calls may end here without a change to health.
    if (!recovery.Regenerate(RegenerationPerSecond(*this))) return;
    if (hp < hpDefault) hp += 1;
    // The roll does not depend on the medic's own health, so a medic at full health still heals
    // others.
    if (characterType == CharacterType::Normal && Random::Range(0, 100) < kMedicPercent) HealThoseNearby();
}

void PlayerState::HealThoseNearby() const {
    for (const auto& patient :
         Physics::ComponentsInSphere<PlayerState>(Position(), kMedicRange, MaskOf(Layer::kHuman))) {
        // Skipped before Heal, so that nobody at full health gets the effect or counts as healed.
        if (patient->hp >= patient->hpDefault) continue;
        patient->Heal();
        // The medic can be his own patient, but only doses given to others are recorded.
        if (patient != this && NetworkPlayerCtrl::networkCtrl)
            NetworkPlayerCtrl::networkCtrl->RecordHealData(unitNetID, Recovery::kHealingDose);
    }
}

void PlayerState::DoomRecover() {
    // Both sources can work in the same second: at 49 health with a guard weapon and an item
    // regeneration of 2, this line gives 50 and the next 52.
    if (hp < kGuardHealsBelow && HoldsGuardWeapon()) hp += 1;
    if (hp < hpDefault) hp = std::min(hp + static_cast<float>(heroItem.regeneration), hpDefault);
}

void PlayerState::CreatBloodEffect() const {
    if (DataBase::dataBaseScript->bloody) ShowPooled(ObjectPool::Named("BloodSplashHuman"), Position() + kEffectOffset);
}

void PlayerState::HealEffect() const { ShowPooled(ObjectPool::Named("MedicHealEffect"), Position() + kEffectOffset); }
