/*
 * Runs the local player's frame: input first, then feedback and gravity, and late in the frame the
 * camera and the messages to the host. Waking subscribes to the events of guns, units, waves and
 * the hub, which call the handlers spread over this class. Starting looks up the camera, sets the
 * repeating timers that ask the host for units and report to it, and opens the match to play.
 * Whether a soldier, a zombie or an observer is followed depends on the two static flags, which
 * are cleared at the start and at the end of the component.
 */
#include "player/control/player_control.h"

#include "combat/guns.h"
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/input_field.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/hub_news.h"
#include "match/hub/network_player_ctrl.h"
#include "player/camera_collider.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

namespace {

constexpr float kDesktopSightSpeed = 200;
constexpr float kTouchSightSpeed = 20;
constexpr Seconds kRelayInterval = 0.03s;
// A zombie's target has to move farther than this from the one last sent before the host hears of
// it.
constexpr float kLeastTargetChange = 0.01f;

using Hub = NetworkPlayerCtrl;

}  // namespace

bool PlayerControl::IsWinOrMac() { return !Application::IsPhone(); }

// False until `OnStart` has found the camera, so it may be asked at any time.
bool PlayerControl::IsAiming() const { return cameraCollider && cameraCollider->aimming; }

std::optional<RayHit> PlayerControl::UnderCrossHair(float length, LayerMask mask) const {
    return Physics::Raycast(cameraComponent->Position(), cameraComponent->Object().Forward(), length, mask);
}

void PlayerControl::OnWake() {
    singleton = this;
    Guns::recoiled.Add(*this, &PlayerControl::RecoilForce);
    Guns::hitMarked.Add(*this, &PlayerControl::ShowHitmarker);
    PlayerState::localSoldierLost.Add(*this, &PlayerControl::DeadExitControl);
    // The news may concern another zombie, so control ends only if it names the body in hand.
    EnemyState::controlLost.Add(*this, [this](const SceneObject& zombie) {
        if (zombieControlled && zombieTrans == &zombie) ZombieDeadExitControl();
    });
    UnitSync::zombieHandedOver.Add(*this, &PlayerControl::ZombieControl);
    // The loadout must be confirmed anew for each wave; until then `MayAskForUnit` refuses and no
    // request goes out.
    WaveManager::waveStarting.Add(*this, [this] { weaponAllocated = false; });
    WaveManager::freezeEnds.Add(*this, &PlayerControl::FreezeButtonOnClick);
    PlayerState::weaponOffered.Add(*this, &PlayerControl::ShowReplaceWeaponUI);
    PlayerState::localSlimed.Add(*this, [this](bool slimed) { slimed ? MucusUIEnable() : MucusUIDisable(); });
    Guns::localReloading.Add(*this, [this](bool reloading) { reloading ? ReloadAnim() : ReloadAnimStop(); });
    ListenToHub();
}

void PlayerControl::HideWaitServer() {
    if (const auto waiting = Object().Find("Canvas/WaitServer")) waiting->SetActive(false);
}

void PlayerControl::ListenToHub() {
    HubNews::localStarted.Add(*this, [this](bool isServer) { isServerCtrl = isServer; });
    HubNews::hostReady.Add(*this, [this] { HideWaitServer(); });
    HubNews::unitsCounted.Add(*this, &PlayerControl::ChangeUnitsAmountUI);
    HubNews::observerPlaced.Add(*this, &PlayerControl::ResetObserverPosition);
    HubNews::nukeDropped.Add(*this, &PlayerControl::EnableNukeEffectUI);
    HubNews::hitConfirmed.Add(*this, [this] { ShowHitmarker(/*isHeadshot=*/false); });
    HubNews::soldierSpawnAnswered.Add(*this, &PlayerControl::SpawnPlayerCtlUnit);
    HubNews::unitsAtMax.Add(*this, &PlayerControl::UnitsReachedMaxMsg);
    HubNews::noMoreUnits.Add(*this, &PlayerControl::NoMoreUnitMsg);
    HubNews::aiSoldierTaken.Add(*this, &PlayerControl::ReplaceAIUnit);
}

void PlayerControl::OnStart() {
    DataBase& store = *DataBase::dataBaseScript;
    cameraObj->SetActive(true);
    cameraComponent = cameraObj->Find("Main Camera")->Get<Camera>();
    cameraCollider = cameraComponent->Object().Get<CameraCollider>();
    stick.Attach(*moveUI, *moveLimitUI);
    DataBase::selfCamp = "Human";
    // Only the players who join wait for the host; the host would see the panel until its own readiness comes back.
    if (store.networkInfo.isServer) HideWaitServer();

    // A dedicated game server has no player to ask for units, so these timers stay off there.
    if (!store.gameServer) {
        Every<&PlayerControl::ReplaceAIRequest>(3s, 2s);
        Every<&PlayerControl::ReplaceZombieRequest>(4s, 2s);
        Every<&PlayerControl::ResetZombieMoveCD>(0.1s, 0.1s);
        Every<&PlayerControl::SpeedHackCheck>(5s, 1s);
        Every<&PlayerControl::CheckObstacleAccess>(1s, 1s);
    }
    // The first observer comes a moment after the start; until then `FollowWithCamera` finds
    // nothing to follow and leaves the rig where it is.
    After<&PlayerControl::InitializeObserver>(0.1s);
    Every<&PlayerControl::SetPlayerPosition>(1s, 0.5s);

    store.inGame = true;
    store.QuitAfterFinishRound = false;
    // Takes back one count of open menus. `ReadInput` passes input on only while the count is 0.
    --store.cursorMenus;
    DataTemp::dataTemp->hasStarted = true;
    ClearStatics();
    // A sensitivity of 0.5 gives 100 on the desktop and 10 on a touch screen. The camera collider
    // gets the same figure as its default, so both have to be set together.
    sightSpeed = store.sensitivity * (IsWinOrMac() ? kDesktopSightSpeed : kTouchSightSpeed);
    cameraCollider->defaultSightSpeed = sightSpeed;
}

void PlayerControl::OnDestroy() {
    ClearStatics();
    Input::CaptureMouse(false);
}

// Static members outlive the component, so a second match would otherwise begin with the flags and
// the soldier of the first.
void PlayerControl::ClearStatics() {
    player = nullptr;
    soldierControlled = zombieControlled = fired = reload = isSniper = false;
}

// The order counts: `RunEffect` comes before `CheckPlayerCatched`, so the camera starts to shake,
// and stops, one frame after the hold itself.
void PlayerControl::OnFrame() {
    if (!DataTemp::dataTemp->hasStarted) return;
    ReadInput();
    FlashDamage();
    RunEffect();
    CheckPlayerCatched();
    ControllerGravity();
    UpdateZombieControlUI();
}

void PlayerControl::ReadInput() {
    const bool typing = InputField::KeyboardTaken();
    // While a text field has the keyboard, Escape belongs to that field and does not reach the
    // menu.
    if (!typing && Input::Pressed(Key::Escape)) OnEscape();

    // The key that has just closed a menu must not open it again, so play resumes a frame later.
    const bool menuIsOpen = typing || DataBase::dataBaseScript->cursorMenus != 0;
    if (menuIsOpen || menuWasOpen)
        StopInput();
    else if (IsWinOrMac())
        PcControl();
    else
        MobileControl();

    // Asked again, because the controls just run may have opened or closed a menu. With the answer
    // from above, the next frame would go by an outdated state.
    menuWasOpen = typing || DataBase::dataBaseScript->cursorMenus != 0;
    if (IsWinOrMac()) Input::CaptureMouse(DataBase::dataBaseScript->cursorMenus == 0);
}

// Follows after `OnFrame`, so that the rig takes the position the unit has reached in this frame.
// Messages go out on the first frame past 0.03 s: at 60 frames a second, that is every second
// frame.
void PlayerControl::OnLateFrame() {
    FollowWithCamera();
    clientSendPosDeltaTime += Clock::Delta();
    if (Seconds(clientSendPosDeltaTime) <= kRelayInterval) return;
    if (Hub::networkCtrl && Soldier()) ClientPlayerInfoSendToServer();
    if (Hub::networkCtrl && zombieControlled) SendZombieTargetPosToServer();
    // Reset only after the sends, because the pose message carries the elapsed time.
    clientSendPosDeltaTime = 0;
}

// A soldier gives the rig its yaw, while the pitch is kept from the rig itself, so recoil and
// looking up survive. A zombie or an observer gives only the position, and the view turns freely.
void PlayerControl::FollowWithCamera() {
    if (soldierControlled) {
        if (playerTransform)
            cameraObj->SetPose(playerTransform->Position() + kFollowOffset,
                               Euler(Pitch(), playerTransform->EulerAngles().y, 0));
    } else if (zombieControlled) {
        if (zombieTrans) cameraObj->SetPosition(zombieTrans->Position() + kFollowOffset);
    } else if (observerTrans) {
        cameraObj->SetPosition(observerTrans->Position());
    }
}

// The host moves its own soldier itself.
void PlayerControl::ClientPlayerInfoSendToServer() {
    if (!isServerCtrl)
        poseRelay.Send(*Hub::networkCtrl, *playerTransform, *animator, clientSendPosDeltaTime, IsAiming());
}

void PlayerControl::SendZombieTargetPosToServer() {
    // A target chosen before the wave starts is not marked as sent, so it still goes out once the
    // wave runs.
    if (!WaveManager::waveManagerScript->waveStarted ||
        Distance(zombieTargetPos, zombieTargetPosTmp) <= kLeastTargetChange)
        return;
    Hub::networkCtrl->ToHost<&Hub::CmdPlayerSetZombieTargetPos>(zombieTargetPos);
    zombieTargetPosTmp = zombieTargetPos;
    // A client sets its own copy walking without waiting for the host's answer.
    if (!net::IsServer() && clientEnemyState && !clientPlayerMoveCD)
        clientEnemyState->ClientPlayerMove(zombieTargetPos);
}

// A host that places units freely places its own as well.
bool PlayerControl::MayAskForUnit() const {
    return Hub::networkCtrl && weaponAllocated && !(isServerCtrl && RulesMenu::singleton->freeSpawnUnit);
}

// Polled by a timer, so a wish for a zombie is repeated every 2 s for as long as it stands.
void PlayerControl::ReplaceZombieRequest() {
    if (requestingZombieControl && MayAskForUnit())
        Hub::networkCtrl->ToHost<&Hub::CmdPlayerReplaceZombieRequest>(Hub::networkCtrl->NetId());
}

void PlayerControl::SpeedHackCheck() {
    if (Hub::networkCtrl && !net::IsServer())
        Hub::networkCtrl->ToHost<&Hub::CmdSpeedHackCheck>(Hub::networkCtrl->NetId());
}

void PlayerControl::CheckObstacleAccess() {
    if (Hub::networkCtrl) mvpObstacleUI->SetActive(Hub::networkCtrl->isMVP && Soldier());
}

// Reports the place of the rig, so the host learns where the player is as an observer too.
void PlayerControl::SetPlayerPosition() {
    if (Hub::networkCtrl && DataTemp::dataTemp->allReady)
        Hub::networkCtrl->ToHost<&Hub::CmdSetPlayerPosition>(Hub::networkCtrl->netID, cameraObj->Position());
}

void PlayerControl::UpdateZombieControlUI() {
    const bool infection = RulesMenu::singleton && RulesMenu::singleton->infection;
    // Getting a soldier drops an open wish for a zombie; it would otherwise be sent again during
    // the soldier's life.
    if (infection && soldierControlled) requestingZombieControl = false;
    controlZombieUI->SetActive(infection && !soldierControlled && !zombieControlled && !requestingZombieControl);
}
