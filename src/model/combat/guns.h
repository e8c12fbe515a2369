#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "combat/guns/client_shot.h"
#include "combat/guns/shot_effects.h"
#include "combat/guns/shot_spread.h"
#include "combat/guns/stand_offer.h"
#include "combat/projectile_type.h"
#include "combat/weapon_stats.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"

class Animator;
class EnemyState;
class GunStandard;
class GunsFireingSound;
class PlayerState;

/// A weapon, in a soldier's hand or on a stand. It runs on every peer; only the host's copy resolves shots.
/// Of the inherited numbers, `ammo` and `maxAmmo` are what is left now, and are full again each time it is enabled.
class Guns : public Component, public WeaponStats {
public:
    /// The local player's soldier has fired: the view kicks up by that many degrees.
    static inline Event<int> recoiled;
    /// A shot of the local player's soldier has hit a zombie; true on the head.
    static inline Event<bool> hitMarked;
    /// The local player's gun has begun or ended a reload. With a listener, it takes the place of the holder's own
    /// reload animation.
    static inline Event<bool> localReloading;
    /// The ammunition of the local player's gun, as the HUD shows it.
    static inline Event<std::string> ammoShown;

    // Set by the template.

    /// The muzzle. A gun without one cannot fire on the host.
    Ref<SceneObject> gunsFire;
    Ref<GunsFireingSound> gunsAudio;
    /// Where projectiles start. An effect from the pool of this object's name replaces the muzzle flash.
    Ref<SceneObject> specialEffect;
    /// The carrier of projectiles, for a gun that launches them.
    Template objectSync;
    ProjectileType objectSyncType = ProjectileType::Plasma;
    /// A beam drawn in place of the tracer.
    Template railGunLine;
    /// Chain lightning, started by each hit on a zombie.
    Template chainwave;
    Ref<SceneObject> bulletShellEffect;
    Ref<SceneObject> gatling;
    /// Its look on a stand.
    MaterialPtr specialMaterial;
    /// Camera kick in degrees.
    int recoil = 1;
    bool secondaryWeapon = false;
    bool isShield = false;
    bool incendiaryRounds = false;
    bool lifeSteal = false;
    /// The damage grows as the holder's health falls.
    bool lifeLost = false;
    /// A round lasts for a second of fire.
    bool consumeByTime = false;

    // Set by the soldier who holds it.

    bool isServerCtrl = false;
    std::uint32_t unitNetID = 0;
    /// It is the weapon in hand, and takes the local player's input.
    bool isEnable = false;
    bool isReloading = false;
    int ammoDefault = 0;

    /// The stand that it lies on.
    Ref<GunStandard> gunStandard;

    void PlayerStateMessage(Ref<Animator> animator, Ref<PlayerState> holder);
    void TurnToPlayerControl() { HandOver(/*toAI=*/false); }
    void TurnToAIControl() { HandOver(/*toAI=*/true); }
    void SetGunState(bool inHand) { isEnable = inHand; }
    int GetMaxAmmoDefault() const { return maxAmmoDefault; }
    /// Shows or hides every part of the model.
    void SetVisible(bool visible);

    /// One shot of the host's own soldier or of an AI, on the host.
    void Fire();
    /// One shot of a client's soldier, on the host.
    void FireForClient(const ClientShot& shot);
    /// Keeps firing between the latest two points until it is stopped.
    void AIFire(Vector3 selfPosition, Vector3 enemyPosition);
    void AIFireStop();
    void ForceStopFire();
    /// Draws one pellet that the host has reported, on a client.
    void ClientFireSim(std::string_view hitTag, Vector3 hitPos, Vector3 hitNor, std::uint8_t bullet,
                       std::uint8_t tracer);

    /// Reloads unless the magazine is full.
    void ClientPlayerReloadCheck();
    void AIReload() { StartReload(); }
    void ForceStopReload();

    /// Lies on a stand from now on, offering itself under that key to soldiers within reach.
    void StartWeaponUnitDetect(std::string weaponKey);
    void StopWeaponUnitDetect();
    void SendGunStandardClass(Ref<GunStandard> stand) { gunStandard = stand; }

    // Required of every gun; nothing here calls them.

    /// Set by the template; the stand's look reaches it as one of the gun's parts.
    Ref<SceneObject> magazine;
    bool GetGunState() const { return isEnable; }
    /// Hides the muzzle object a moment from now.
    Routine Firefade();
    /// An empty magazine reloads by itself, so these have nothing to do.
    void StartAutoReload() {}
    void StopAutoReload() {}
    void AutoReload() {}
    void ReloadRefresh() { isReloading = false; }

private:
    /// What one pellet does to a zombie.
    struct Blow {
        float damage;
        float knockBack;
        float stun;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Its id is the local player's; the holder is the body that the local player steers.
    bool BelongsToLocalPlayer() const;
    bool HolderIsLocalSoldier() const;
    void HandOver(bool toAI);
    void ShowAmmo(std::string text);
    void TakePlayerInput();
    template <auto Shot>
    void RepeatWhile(bool held);
    void ClientPlayerFireSim();
    void ShowMuzzle();
    void WeaponUnitDetecting();

    void StartReload();
    Routine Reload();
    Seconds ReloadDuration() const;
    void ShowReloading(bool reloading);

    /// `client` is the shot of a client's soldier, or null.
    void Shoot(const ClientShot* client);
    void SpendRound();
    void FireForAI();
    void FireForPlayer(const ClientShot* client);
    Ray PlayerPelletLine(const ClientShot* client) const;
    void LaunchForPlayer(const Ray& line, const ClientShot* client);
    void Launch(Vector3 start, Vector3 direction, int pellet);
    void ResolvePellet(const Ray& line, int pellet);
    void HurtZombie(EnemyState& zombie, const SceneObject& hitBox, Vector3 origin);
    Blow BoostedBlow() const;
    bool DrawsTracers() const;

    Ref<Animator> unitAnimator;
    Ref<PlayerState> playerState;
    ShotEffects effects;
    Ref<ObjectPool> railGunEffectPool;
    BarrelSpin barrelSpin;

    bool aiControlled = true;
    bool aiFiring = false;
    /// The tracer of the shot being fired.
    std::uint8_t roundType = 0;
    Vector3 aiSelfPosition;
    Vector3 aiEnemyPosition;

    static constexpr Seconds kLeastCoolDown = 0.001s;
    Seconds fireCD = kLeastCoolDown;
    ShotSpread spread;
    std::optional<float> lastShootTime;
    float defaultDamage = 0;
    int maxAmmoDefault = 0;

    StandOffer standOffer;
};
