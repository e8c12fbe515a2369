#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "player/control/pose_relay.h"
#include "player/control/touch_stick.h"
#include "units/local_player.h"

class Animator;
class Button;
class Camera;
class CameraCollider;
class CharacterController;
class EnemyState;
class GunSelect;
class Label;
class PlayerState;
class Reticle;
class RigidBody;
class UnitSync;
enum class Line : int;
struct RayHit;

/// The local player, on "/Player": an observer, or the hand that moves one soldier or one zombie. It turns input into
/// requests to the host and shows what comes of them. It is not networked.
class PlayerControl : public Component {
public:
    static inline Ref<PlayerControl> singleton;
    /// At most one of the two holds.
    static inline bool soldierControlled = false;
    static inline bool zombieControlled = false;
    /// The soldier's gun repeats its shot while this is set.
    static inline bool& fired = LocalPlayer::fired;
    /// The gun clears this when it takes the request up.
    static inline bool& reload = LocalPlayer::reload;
    /// The weapon in hand has a scope.
    static inline bool isSniper = false;
    /// Degrees a second for each unit of look input.
    static inline float sightSpeed = 10;
    /// The body of the player's soldier. On a client its unit record sets this, and the controls are bound soon after.
    static inline Ref<SceneObject>& player = LocalPlayer::soldier;

    /// The elements of `soldierButtons` and `observerButtons` that have rules of their own.
    static constexpr std::size_t kGrenadeButton = 5, kSelfDestructButton = 7;
    static constexpr std::size_t kEveryObserversButton = 1, kPlaceButton = 2, kFreezeButton = 3, kRulesButton = 4;

    // Set by the scene

    /// The camera rig, whose child "Main Camera" carries the camera.
    Ref<SceneObject> cameraObj;
    Vector3 originalSpawnPos;
    Template observerObj, spawner, obstacleSync;
    std::vector<Ref<SceneObject>> soldierButtons, observerButtons;
    Ref<SceneObject> fire2, mvpObstacleUI, replaceWeaponUI, controlZombieUI, zombieAtkUI, zombieSpitUI;
    Ref<SceneObject> moveUI, moveLimitUI;
    /// `playerHP` holds the label "PlayerHP".
    Ref<SceneObject> crossHair, playerHP;
    /// `mucusedUI` shows its child "Slime", and "Frost" while the units are frozen.
    Ref<SceneObject> damagedUI, mucusedUI, nukeEffectUI;
    Ref<SceneObject> exit, unitSpawnMenu, rulesMenu;
    Ref<Label> attention, humanAmountUI, zombieAmountUI;
    Ref<Button> recordboardButton;
    Ref<Reticle> reticle;
    Ref<GunSelect> gunSelect;

    // State that others read and write

    /// This peer is the host.
    bool isServerCtrl = false;
    /// The player has confirmed a loadout for this wave, and so asks for a unit.
    bool weaponAllocated = false;
    /// The first fire button sits on the right half of the screen.
    bool Fire1OnRight = true;
    /// The controlled zombie's body.
    Ref<SceneObject> zombieTrans;

    /// Whether keyboard and mouse apply; otherwise touch does.
    static bool IsWinOrMac();
    void SetWeaponAllocated(bool isAllocated) { weaponAllocated = isAllocated; }
    Ref<SceneObject> GetPlayerTransform() const { return playerTransform; }
    /// The record of the host's own soldier.
    Ref<UnitSync> GetUnitSync() const { return unitSyncScript; }
    /// The controlled soldier; empty while there is none.
    Ref<PlayerState> Soldier() const { return soldierControlled ? playerState : Ref<PlayerState>(); }
    Ref<SceneObject> Observer() const { return observerTrans; }
    bool IsAiming() const;
    bool GetFireTouched() const { return fireTouched; }
    /// The ray through the middle of the screen, as far as the first collider of `mask`.
    std::optional<RayHit> UnderCrossHair(float length, LayerMask mask) const;

    // The Esc menu and leaving: exit_menu.cpp

    void IOSExit() { ShowExitMenu(true); }
    void ExitBack() { ShowExitMenu(false); }
    /// Leaves the match; only the first call counts.
    void Exit();

    // Actions: actions.cpp

    /// Shoots while aiming, and otherwise strikes.
    void Fire();
    /// The same for auto-fire, which does not count as the player holding the control.
    void FireSec();
    void StopFire();
    void Reload();
    /// Throws the equipped grenade.
    void Item01();
    void Item02() { Item01(); }
    /// The equipped grenade's name, or an empty one.
    static std::string GetItemId();
    void PlayerSwitchWeapons();
    /// Offers a weapon for the next half second.
    void ShowReplaceWeaponUI(const std::string& weapon);
    const std::string& OfferedWeapon() const { return replaceTarget; }
    void ReplaceWeapon();
    void MvpPlaceObstacle();
    /// The host kills its own unit.
    void DeleteSelf();
    void PlayerZombieAttackCommand();
    void PlayerZombieSpitCommand();
    void FlashlightOnClick();
    /// Switches the setting, and says so on `label`.
    void AutoFireChange(Ref<Label> label);

    // What the player sees of it: feedback.cpp

    /// Kicks the view up by that many degrees, from where it sinks back.
    void RecoilForce(int recoil);
    void ShowHitmarker(bool isHeadshot);
    void ReloadAnim();
    void ReloadAnimStop();
    void SetAimState(bool state);
    /// Between the two calls the soldier keeps the speed that the slime left it.
    void MucusUIEnable();
    void MucusUIDisable();
    void EnableNukeEffectUI();

    // Getting and losing a unit: take_over.cpp

    /// The host has granted a soldier at `startPos`. The loadout is that of this peer's menus, not the AI soldier's.
    void ReplaceAIUnit(Vector3 startPos, float resistance = 0, std::uint8_t specificity = 0,
                       const std::string& primaryW = "", const std::string& secondaryW = "");
    void RequestZombieControl() { requestingZombieControl = true; }
    bool IsRequestingZombie() const { return requestingZombieControl; }
    /// How long the host still refuses this player another soldier after the last one it granted; 0 when it may grant.
    int SecondsToNextSoldier() const;
    /// The host has handed over that zombie; the controls follow half a second later.
    void ZombieControl(Ref<SceneObject> zombie);
    void DeadExitControl();
    void ZombieDeadExitControl();
    /// Puts an observer above `pos`.
    void ResetObserverPosition(Vector3 pos);

    // Editing, for the host of a match that allows rule changes: sandbox.cpp

    void SpawnUnit();
    void DeleteUnit();
    void UnitSpawnMenuOnClick();
    void RulesMenuOnClick();
    /// Closes the rules window and ends a running wave.
    void RulesMenuReset();
    /// Ending a freeze is always allowed.
    void FreezeButtonOnClick();
    /// The hub's answer to the request for a soldier of the host's own.
    void SpawnPlayerCtlUnit(bool allow);
    void NoMoreUnitMsg(bool isHuman);
    void UnitsReachedMaxMsg();
    void ChangeUnitsAmountUI(int huAmount, int zbAmount);

    // Required of this class, though nothing in this program calls these.
    Ref<SceneObject> GetControlledZombieTrans() const { return zombieTrans; }
    void ShootAction();
    /// Hands the living soldier back to the AI.
    void ExitControl();

private:
    /// From the feet of the followed unit to the camera rig.
    static constexpr Vector3 kFollowOffset{0, 2.1f, 0};

    // player_control.cpp
    void OnWake() override;
    /// The host's calls to this player's hub that the controls show.
    void ListenToHub();
    void HideWaitServer();
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    static void ClearStatics();
    void ReadInput();
    void FollowWithCamera();
    void ReplaceAIRequest();
    void ReplaceZombieRequest();
    bool MayAskForUnit() const;
    void SpeedHackCheck();
    void CheckObstacleAccess();
    void SetPlayerPosition();
    void ClientPlayerInfoSendToServer();
    void SendZombieTargetPosToServer();
    void UpdateZombieControlUI();
    /// Whether there is a soldier, and it is not held by a zombie.
    bool CanAct() const { return Soldier() && !playerCatched; }

    // exit_menu.cpp
    void OnEscape();
    void ShowExitMenu(bool shown);
    void SetRecordMode(bool on);
    void CountExitMenu();
    void ResetEscClickTime() { escClickTime = 0; }
    Routine Leave();

    // steering.cpp. A `look` is the input to the right and up; a `stick` is the wish to go right and ahead.
    void Look(Vector2 look);
    void Walk(Vector2 stick);
    void StandStill();
    void SteerZombie(Vector2 stick, LayerMask obstacles);
    void Fly(Vector2 stick);
    void StopInput();
    void ControllerGravity();
    void ResetZombieMoveCD() { zombieMoveCd = false; }
    /// The rig's pitch from -180 to 180; positive looks down.
    float Pitch() const;
    void SetPitch(float pitch);

    // desktop_input.cpp
    void PcControl();
    void SoldierKeys();
    void ZombieKeys();
    void ObserverKeys();

    // touch_input.cpp
    void MobileControl();
    void MoveByStick(Vector2 stick);
    void ReleaseStick();

    // actions.cpp
    void HoldWeapon(bool sniper);
    void DisableReplaceWeaponUI();
    /// Whether the soldier carries the offered weapon already.
    bool CheckSameWeapon() const;
    void ReplaceCD() { replaceCd = false; }
    void ClientPlayerMoveCD() { clientPlayerMoveCD = false; }
    void ClientPlayerSpitMoveCD();

    // feedback.cpp
    void FlashDamage();
    void DamagedUIDisable();
    void RecoilReturning();
    void RunEffect();
    void ShakeCamera();
    void CheckPlayerCatched();
    void ShowMucus();
    void SetAnimatorFlag(const char* name, bool on);

    // take_over.cpp
    void InitializeObserver() { CreatObserver(originalSpawnPos); }
    void CreatObserver(Vector3 targetPositon);
    void DestroyObserver();
    void ShowObserverUI();
    void ShowButtonsInPlay();
    void StartBinding();
    Routine CreatUnitDelay();
    void BindSoldier();
    void ShowSoldierUI();
    void ReleaseSoldier();
    void ZombieControlDelay();

    // sandbox.cpp
    bool MayEdit() const;
    void Place(Vector3 point);
    void SoldierControl(Vector3 spawnPos);
    void ShowAttention(Line line);

    Ref<Camera> cameraComponent;
    Ref<CameraCollider> cameraCollider;
    /// Pitch and yaw of the view while it is not a soldier's.
    Vector2 selfEulerAngle;

    // The observer
    Ref<SceneObject> observerTrans;
    Ref<RigidBody> observerRigid;

    // The soldier
    Ref<SceneObject> playerTransform;
    Ref<PlayerState> playerState;
    Ref<CharacterController> controller;
    Ref<Animator> animator;
    Ref<UnitSync> unitSyncScript;
    Ref<Label> hpDisplay;
    Vector3 gVelocity;
    float playerHpCurrent = 0;
    bool playerCatched = false;
    bool slimed = false;
    bool fireTouched = false;
    std::string replaceTarget = "UMP45";
    bool replaceCd = false;
    int recoilStepsLeft = 0;
    Vector3 cameraShakeTargetV3;
    PoseRelay poseRelay;
    float clientSendPosDeltaTime = 0;

    // The zombie
    Ref<EnemyState> clientEnemyState;
    bool requestingZombieControl = false;
    /// When the host grants this player a soldier again at the earliest.
    float nextGrantAt = 0;
    /// Where it is to go, and where the host was last told so.
    Vector3 zombieTargetPos, zombieTargetPosTmp;
    /// A target was worked out in this tenth of a second.
    bool zombieMoveCd = false;
    /// An attack has just been ordered, so a client does not predict the walk.
    bool clientPlayerMoveCD = false;

    // Input. Each of the five says whether that input was held when it was last read.
    bool aimPressing = false, item01Pressing = false, item02Pressing = false, switchPressing = false,
         replacePressing = false;
    bool menuWasOpen = false;
    TouchStick stick;
    LookDrag lookDrag;

    // The Esc menu
    bool exitCounted = false;
    bool isRecordMode = false;
    bool haveExited = false;
    int escClickTime = 0;

    Vector3 spawnPlayerCtlUnitPos;
};
