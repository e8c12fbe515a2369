// Placing, deleting and freezing at the middle of the screen, and the host's answers to it.

#include "combat/obstacle_sync.h"
#include "combat/sound_effects.h"
#include "combat/weapons_manager.h"
#include "director/ai_main.h"
#include "director/ai_system.h"
#include "director/rules/rules.h"
#include "director/spawner.h"
#include "director/wave_manager.h"
#include "engine/physics/physics.h"
#include "engine/ui/label.h"
#include "frontend/effects/words_alpha.h"
#include "frontend/languages.h"
#include "frontend/line.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"
#include "player/control/player_control.h"
#include "player/menu_panel.h"
#include "player/unit_spawn_menu.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

namespace {

constexpr float kReach = 1000;
constexpr int kOwnSoldiersPerk = 10;
constexpr LayerMask kUnits = MaskOf(Layer::kHuman, Layer::kZombie, Layer::kHead, Layer::kHitBox);

using Hub = NetworkPlayerCtrl;
using UnitType = UnitSpawnMenu::UnitType;

bool WaveRuns() { return WaveManager::waveManagerScript->waveStarted; }

// Throws if the index lies outside the list of weapons.
const std::string& WeaponKey(int index) { return WeaponsManager::weaponsManagerScript->weapons.at(index)->name; }

// The primary weapon is given as a list with one entry for each weapon and a 1 at the chosen one:
// index 2 of four weapons makes 0, 0, 1, 0. The secondary goes by its name instead.
SoldierSquadOrder SquadOrder(const UnitSpawnMenu& menu, Vector3 point) {
    std::vector<int> buildings(WeaponsManager::weaponsManagerScript->weapons.size());
    buildings.at(menu.weapon) = 1;
    return {.targetPos = point,
            .buildings = buildings,
            .resistance = menu.resistance,
            .specificity = menu.huSpecificity,
            .secondaryTemp = WeaponKey(menu.weaponSec),
            .behaviour = menu.controller};
}

ZombieSquadOrder ZombieOrder(const UnitSpawnMenu& menu, Vector3 point) {
    return {.targetPos = point,
            .zombieHP = menu.zbHp,
            .zombieDamage = menu.zbDamage,
            .zombieSpeed = menu.zbSpeed,
            .specificity = menu.zbSpecificity,
            .reward = menu.zbReward,
            .strength = menu.zbStrength,
            .aggression = menu.zbAggression,
            .playerNetId = Hub::networkCtrl->NetId()};
}

bool IsSystemSpawner(const SceneObject& object) {
    const auto point = object.GetInParent<Spawner>();
    return point && *point->systemSpawner;
}

// By the parent, because the line may meet a limb before the body's own collider.
void Delete(const SceneObject& object) {
    // Units die through their own damage methods, while a spawn point is simply destroyed.
    if (const auto zombie = object.GetInParent<EnemyState>())
        zombie->ZbUnderAttack(kZero, 0, 0, kForcedKill, EnemyState::DamageType::Default);
    if (const auto soldier = object.GetInParent<PlayerState>()) soldier->Damaged(kForcedKill);
    if (const auto point = object.GetInParent<Spawner>()) point->Object().Destroy();
}

}  // namespace

// Also guarantees that the hub exists. `Place` and the zombie order use it without a check of
// their own, so they must be reached through this one.
bool PlayerControl::MayEdit() const {
    return isServerCtrl && Hub::networkCtrl && DataBase::dataBaseScript->allowChangeRules;
}

void PlayerControl::SpawnUnit() {
    if (!MayEdit()) return;
    const bool soldier = UnitSpawnMenu::unitSpawnMenuScript->unitType == UnitType::Soldier;
    // For a soldier, humans stop the ray as well, so the player cannot place one on the ground
    // behind another. A ray that meets nothing places nothing and gives no message.
    if (const auto hit = UnderCrossHair(kReach, Layer::kWorld | (soldier ? MaskOf(Layer::kHuman) : 0))) {
        if (hit->collider->Object().tag == Tag::kGround)
            Place(hit->point);
        else
            ShowAttention(Line::NotOnGround);
    }
    SoundEffects::singleton->PlaySoundEffect("spawn");
}

// Most kinds are placed at once, but the host's own soldier takes two steps: the request goes out
// here, and `SpawnPlayerCtlUnit` acts on the answer.
void PlayerControl::Place(Vector3 point) {
    const UnitSpawnMenu& menu = *UnitSpawnMenu::unitSpawnMenuScript;
    Hub& hub = *Hub::networkCtrl;
    switch (menu.unitType) {
        case UnitType::Soldier:
            if (menu.controller != UnitSpawnMenu::kOwnSoldier) return hub.CreatGroup(SquadOrder(menu, point));
            // The hidden button marks an open request, which the key must not repeat.
            if (!observerButtons[kPlaceButton]->ActiveSelf()) return;
            observerButtons[kPlaceButton]->SetActive(false);
            // Kept because the answer says only yes or no, and the player may be looking elsewhere
            // by then.
            spawnPlayerCtlUnitPos = point;
            return hub.PlayerSpawnSoldierRequest();
        case UnitType::Zombie: return hub.AICreatZbGroup(ZombieOrder(menu, point));
        case UnitType::Spawner: Spawner::Place(spawner, point, Spawner::kFromSpawnMenu); return;
        case UnitType::Obstacle:
            // Takes only the yaw of the view, so an obstacle stands upright even when the player
            // looks down at the ground.
            ObstacleSync::Place(obstacleSync, menu.obstacleType, point, Euler(0, cameraObj->EulerAngles().y, 0));
            return;
    }
}

void PlayerControl::SpawnPlayerCtlUnit(bool allow) {
    if (!isServerCtrl) return;
    if (allow) return SoldierControl(spawnPlayerCtlUnitPos);
    // A refusal closes the request, and the visible button allows the next one. After a grant it
    // is not shown again here.
    observerButtons[kPlaceButton]->SetActive(true);
    NoMoreUnitMsg(true);
}

// Weapons and resistance come from the spawn menu, but the look of the soldier is the player's
// own, from the data base.
void PlayerControl::SoldierControl(Vector3 spawnPos) {
    const UnitSpawnMenu& menu = *UnitSpawnMenu::unitSpawnMenuScript;
    const SoldierLoadout loadout{.primary = WeaponKey(menu.weapon),
                                 .secondary = WeaponKey(menu.weaponSec),
                                 .resistance = menu.resistance,
                                 .specificity = DataBase::dataBaseScript->humanSkin,
                                 .perkFactor = kOwnSoldiersPerk};
    isSniper = PlayerState::IsSniper(loadout.primary);
    unitSyncScript = Hub::networkCtrl->SpawnSoldier(loadout, spawnPos, DataBase::playerName);
    unitSyncScript->SetManualSpawn();
    // The player's soldier counts against the human total of the AI.
    --AISystem::aiSystemSript->aiMain->huTotalAmount;
    StartBinding();
}

// Units and spawn points are sought first, and obstacles only when the line meets none. The first
// ray does not stop at obstacles, so a unit behind one is deleted before it.
void PlayerControl::DeleteUnit() {
    if (!MayEdit() || !WaveRuns()) return;
    auto unit = UnderCrossHair(kReach, kUnits | MaskOf(Layer::kSpawnPoint));
    // A way point's own spawn point cannot be seen, so it must not shield what stands in it.
    if (unit && IsSystemSpawner(unit->collider->Object())) unit = UnderCrossHair(kReach, kUnits);
    if (unit) {
        Delete(unit->collider->Object());
    } else if (const auto wall = UnderCrossHair(kReach, MaskOf(Layer::kSightBlocker));
               wall && wall->collider->Object().tag == Tag::kObstacle) {
        // An obstacle is switched off, not destroyed.
        wall->collider->Object().SetActive(false);
    } else {
        ShowAttention(Line::NothingToDelete);
    }
    SoundEffects::singleton->PlaySoundEffect("deSpawn");
}

// One button opens and closes: the panel is shown only if it is hidden and editing is allowed. In
// every other case the call closes it, so a player without the right can still get rid of it.
void PlayerControl::UnitSpawnMenuOnClick() { ShowMenuPanel(*unitSpawnMenu, MayEdit() && !unitSpawnMenu->ActiveSelf()); }

void PlayerControl::RulesMenuOnClick() { ShowMenuPanel(*rulesMenu, MayEdit() && !rulesMenu->ActiveSelf()); }

// The window closes for whoever calls; ending the wave for all players needs the right to edit and
// a running wave.
void PlayerControl::RulesMenuReset() {
    ShowMenuPanel(*rulesMenu, false);
    if (MayEdit() && WaveRuns()) Hub::networkCtrl->ToAll<&Hub::RpcSyncWaveCompleteUI>(int{WaveManager::kRulesReset});
}

void PlayerControl::FreezeButtonOnClick() {
    bool& freezing = DataTemp::dataTemp->freezing;
    // When frozen, the first term is already false, so the freeze ends whatever the rights or the
    // wave. Starting one needs both of the others.
    freezing = !freezing && MayEdit() && WaveRuns();
    // The frost shares its panel with the slime, so both are drawn again.
    ShowMucus();
}

void PlayerControl::NoMoreUnitMsg(bool isHuman) { ShowAttention(isHuman ? Line::NoMoreHumans : Line::NoMoreZombies); }

void PlayerControl::UnitsReachedMaxMsg() { ShowAttention(Line::UnitsReachedMax); }

void PlayerControl::ShowAttention(Line line) {
    attention->text = TextOf(line);
    attention->Object().Get<WordsAlpha>()->Run();
}

void PlayerControl::ChangeUnitsAmountUI(int huAmount, int zbAmount) {
    // An endless total counts down from its figure, which would read as a number of units to beat.
    constexpr int kMostCounted = Rules::kEndlessTotal / 2;
    // A finite total has to stay at or below half of the endless figure, or it would show as
    // endless. In the same way, an endless total shows as a number once more than half of it is
    // used up.
    const auto count = [](int amount) { return amount > kMostCounted ? std::string("∞") : std::to_string(amount); };
    humanAmountUI->text = count(huAmount);
    zombieAmountUI->text = count(zbAmount);
}
