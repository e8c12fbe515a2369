// The changes between observer, soldier and zombie.

#include "combat/guns.h"
#include "combat/weapons_manager.h"
#include "director/ai_main.h"
#include "director/ai_system.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "player/camera_collider.h"
#include "player/control/first_view.h"
#include "player/control/player_control.h"
#include "player/cooling.h"
#include "player/gun_select.h"
#include "player/weapon_allocate_menu.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

namespace {

// CreatObserver adds this, so a caller without a body subtracts it from the camera's position
// first. With the camera at height 5 it passes 3, and the observer appears at 5 again without a
// jump.
constexpr Vector3 kObserverOffset{0, 2, 0};
constexpr Vector3 kSpectatorOffset{0, 3, 0};
constexpr Seconds kRetryInterval = 0.1s;
constexpr Seconds kZombieHandOver = 0.5s;
constexpr Seconds kGrenadeCooling = 120s, kHeroGrenadeCooling = 60s;

using Hub = NetworkPlayerCtrl;

/// What the player chose in the loadout menu and the inventory.
SoldierLoadout ChosenLoadout() {
    const WeaponAllocateMenu& menu = *WeaponAllocateMenu::singleton;
    const auto& weapons = WeaponsManager::weaponsManagerScript->weapons;
    return {.primary = weapons.at(menu.primaryIndex)->name,
            .secondary = weapons.at(menu.secondaryIndex)->name,
            .resistance = static_cast<float>(menu.resistanceFactor) * Hub::kResistanceStep,
            .specificity = DataBase::dataBaseScript->humanSkin,
            .perkFactor = menu.perkFactor};
}

}  // namespace

// The host answers a request from a player who still has a soldier with a pause of its own before the next grant, so
// none is sent then: a player whose soldier falls is given the next free one as soon as the host may. (While a granted
// soldier is being bound, the host's pause after the grant already refuses the request before it counts against it.)
// A player who has asked for a zombie waits for one, and is not handed a free soldier in the meantime.
void PlayerControl::ReplaceAIRequest() {
    if (MayAskForUnit() && !soldierControlled && !zombieControlled && !requestingZombieControl)
        Hub::networkCtrl->ToHost<&Hub::CmdPlayerReplaceAIRequest>(Hub::networkCtrl->NetId());
}

// Rounded up, so 0.2 seconds left still reads 1 and the count reaches 0 only when nextGrantAt has
// come. After that the difference is negative, hence the floor of 0.
int PlayerControl::SecondsToNextSoldier() const { return std::max(CeilToInt(nextGrantAt - Clock::Now()), 0); }

void PlayerControl::CreatObserver(Vector3 targetPositon) {
    // Cancelled first, so that a second call before the match is ready leaves one repeating check
    // and not two.
    Cancel<&PlayerControl::ShowObserverUI>();
    Every<&PlayerControl::ShowObserverUI>(kRetryInterval, kRetryInterval);
    // A unit can die before it is bound, while the player is still an observer.
    if (observerTrans)
        observerTrans->SetPosition(targetPositon + kObserverOffset);
    else
        observerTrans = observerObj.Instantiate(targetPositon + kObserverOffset, kNoRotation);
    observerRigid = observerTrans->Get<RigidBody>();
    selfEulerAngle = {};
    cameraObj->SetRotation(kNoRotation);
    cameraComponent->Object().SetLocalPosition(kZero);
}

void PlayerControl::DestroyObserver() {
    // A check still pending would switch the observer's buttons on during play.
    Cancel<&PlayerControl::ShowObserverUI>();
    if (observerTrans) observerTrans->Destroy();
    observerTrans = nullptr;
    observerRigid = nullptr;
}

void PlayerControl::ShowObserverUI() {
    // Until allReady is set this returns with the timer still running and is tried again 0.1
    // seconds later. Once the buttons are shown it cancels itself.
    if (!DataTemp::dataTemp->allReady) return;
    for (std::size_t i = 0; i < observerButtons.size(); ++i)
        if (i == kEveryObserversButton || MayEdit()) observerButtons[i]->SetActive(true);
    Cancel<&PlayerControl::ShowObserverUI>();
}

void PlayerControl::ShowButtonsInPlay() {
    for (std::size_t i = 0; i < observerButtons.size(); ++i)
        observerButtons[i]->SetActive(MayEdit() && (i == kFreezeButton || i == kRulesButton));
    soldierButtons[kSelfDestructButton]->SetActive(MayEdit());
}

void PlayerControl::ResetObserverPosition(Vector3 pos) {
    if (observerTrans) observerTrans->SetPosition(pos + kSpectatorOffset);
}

// Only the start position is used; the loadout comes from the menu. A server spawns the soldier
// itself, a client asks the host for one, and both then wait in CreatUnitDelay for a body to bind.
void PlayerControl::ReplaceAIUnit(Vector3 startPos, float, std::uint8_t, const std::string&, const std::string&) {
    Hub& hub = *Hub::networkCtrl;
    const DataTemp& registry = *DataTemp::dataTemp;
    const SoldierLoadout chosen = ChosenLoadout();
    const SoldierLoadout loadout =
        hub.isHero && !registry.heroItems.empty() ? Hub::HeroLoadout(registry.pickedHeroItemIndex) : chosen;
    // Judged by the hero's primary where one applies, not by the menu's, though a client still
    // sends the menu's choice below.
    isSniper = PlayerState::IsSniper(loadout.primary);
    nextGrantAt = Clock::Now() + Hub::kReplaceRequestCoolDown.count();
    if (isServerCtrl) {
        unitSyncScript = hub.SpawnSoldier(loadout, startPos, DataBase::playerName);
        if (!hub.ConsumeReservation()) --AISystem::aiSystemSript->aiMain->huTotalAmount;
    } else {
        // The host itself swaps in a hero's loadout.
        hub.ToHost<&Hub::CmdStartTpsPlayer>(chosen.primary, chosen.secondary, startPos, DataBase::playerName,
                                            chosen.resistance, chosen.specificity, chosen.perkFactor,
                                            registry.pickedHeroItemIndex);
    }
    StartBinding();
}

void PlayerControl::StartBinding() {
    // Stopped first so that one wait runs at a time; two could bind the same soldier twice.
    Stop<&PlayerControl::CreatUnitDelay>();
    Run<&PlayerControl::CreatUnitDelay>();
}

// Waits for the soldier's body. Its death ends the wait.
Routine PlayerControl::CreatUnitDelay() {
    do {
        co_await Wait(kRetryInterval);
        // On a client this loop only watches player, which has to be set from elsewhere. On the
        // server an empty unitSyncScript counts as no body yet, and the wait goes on.
        if (isServerCtrl) player = unitSyncScript ? unitSyncScript->obj : nullptr;
    } while (!player);
    if (player->Get<PlayerState>()->isDead)
        player = nullptr;
    else
        BindSoldier();
}

void PlayerControl::BindSoldier() {
    // Comes before DestroyObserver: while soldierControlled is still false, leaving a zombie
    // creates an observer, which the next line then removes. In the other order it would stay
    // beside the soldier.
    if (zombieTrans) ZombieDeadExitControl();
    DestroyObserver();
    playerTransform = player;
    playerState = player->Get<PlayerState>();
    animator = playerState->animator;
    controller = playerState->controller;
    soldierControlled = true;
    gVelocity = kZero;

    playerState->TurnToPlayerControl();
    playerState->capsule->SetEnabled(false);
    controller->SetEnabled(true);
    playerState->gun->Get<Guns>()->TurnToPlayerControl();
    animator->SetFloat("lookDirection", 0);
    constexpr float kEyeHeight = 1.6f;
    const Vector3 feet = playerTransform->Position();
    const Quaternion view = OpenestView(
        {.eyes = feet + kUp * kEyeHeight, .rig = feet + kFollowOffset, .cameraOnRig = cameraCollider->Resting()},
        playerTransform->Rotation());
    playerTransform->SetRotation(view);
    cameraObj->SetRotation(view);
    ShowSoldierUI();
    Log::Info("Playing a soldier with {} and {}", playerState->selectGunTemp, playerState->secondaryTemp);
}

void PlayerControl::ShowSoldierUI() {
    for (std::size_t i = 0; i < soldierButtons.size(); ++i)
        soldierButtons[i]->SetActive(i != kGrenadeButton || GunSelect::HasGrenade());
    // Must follow the loop, which has just shown the self-destruct button to everyone; this hides
    // it again from players without MayEdit.
    ShowButtonsInPlay();
    // ChangeCdTime also sets the elapsed time to the new length, so a fresh soldier's grenade is
    // ready at once: for a hero, 60 of 60 seconds have already passed.
    soldierButtons[kGrenadeButton]->Get<Cooling>()->ChangeCdTime(
        Hub::networkCtrl && Hub::networkCtrl->isHero ? kHeroGrenadeCooling : kGrenadeCooling);
    mvpObstacleUI->Get<Cooling>()->ResetCD();
    crossHair->SetActive(false);
    fire2->SetActive(!DataBase::dataBaseScript->autoFire);
    playerHP->SetActive(true);
    hpDisplay = playerHP->FindDescendant("PlayerHP")->Get<Label>();
}

// The part shared by death and handing back. It leaves player, playerState and controller set,
// because DeadExitControl still reads the body's position and ExitControl still has to switch the
// components back.
void PlayerControl::ReleaseSoldier() {
    Stop<&PlayerControl::CreatUnitDelay>();
    cameraCollider->AimInital();
    cameraCollider->ForgetReload();
    StopFire();
    MucusUIDisable();
    soldierControlled = playerCatched = reload = false;
    playerHpCurrent = 0;
    // StandStill tests animator for null, so a late call does nothing.
    animator = nullptr;
    for (const auto& button : soldierButtons) button->SetActive(false);
    for (const auto& widget : {fire2, mvpObstacleUI, playerHP}) widget->SetActive(false);
}

void PlayerControl::DeadExitControl() {
    ReleaseSoldier();
    CreatObserver(player ? player->Position() : cameraObj->Position() - kObserverOffset);
    player = nullptr;
}

// Undoes the switches BindSoldier made in the soldier. Unlike DeadExitControl it creates no
// observer and leaves player set.
void PlayerControl::ExitControl() {
    if (!Soldier()) return;
    ReleaseSoldier();
    controller->SetEnabled(false);
    playerState->capsule->SetEnabled(true);
    playerState->TurnToAIControl();
    playerState->gun->Get<Guns>()->TurnToAIControl();
}

void PlayerControl::ZombieControl(Ref<SceneObject> zombie) {
    zombieTrans = zombie;
    clientEnemyState = zombie->Get<EnemyState>();
    // A second zombie within the half second restarts the delay, so only the latest is taken over.
    Cancel<&PlayerControl::ZombieControlDelay>();
    After<&PlayerControl::ZombieControlDelay>(kZombieHandOver);
}

void PlayerControl::ZombieControlDelay() {
    // The zombie may have been lost or killed, or a soldier bound, during the delay. zombieTrans
    // is tested first because ZombieDeadExitControl clears it together with clientEnemyState,
    // whose hp is read next.
    if (!zombieTrans || clientEnemyState->hp <= 0 || soldierControlled) {
        zombieTrans = nullptr;
        return;
    }
    DestroyObserver();
    clientEnemyState->EnableClientPlayerControl();
    zombieControlled = true;
    requestingZombieControl = false;
    // It stands until it is steered, wherever the last one was sent.
    zombieTargetPos = zombieTargetPosTmp = zombieTrans->Position();

    ShowButtonsInPlay();
    observerButtons[kEveryObserversButton]->SetActive(true);
    zombieAtkUI->SetActive(true);
    zombieSpitUI->SetActive(clientEnemyState->enemyType == EnemyState::EnemyType::Mucus);
}

void PlayerControl::ZombieDeadExitControl() {
    if (clientEnemyState) clientEnemyState->DisableClientPlayerControl();
    zombieControlled = false;
    zombieAtkUI->SetActive(false);
    zombieSpitUI->SetActive(false);
    // With a soldier in play the self-destruct button belongs to it and no observer is wanted.
    // Otherwise zombieTrans must still be set here, as the observer appears over it.
    if (!soldierControlled) {
        soldierButtons[kSelfDestructButton]->SetActive(false);
        CreatObserver(zombieTrans ? zombieTrans->Position() : cameraObj->Position() - kObserverOffset);
    }
    zombieTrans = nullptr;
    clientEnemyState = nullptr;
}
