// A shot as a client fires it, and as every peer shows it.

#include "combat/guns.h"
#include "combat/guns/ballistics.h"
#include "combat/guns_fireing_sound.h"
#include "combat/object_pool.h"
#include "combat/zombie_hit.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "match/data_base.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"
#include "units/enemy_state.h"
#include "units/unit_sync.h"

// The local player's shot on a client. It tells the host where the shot was aimed and which zombie
// it met here, then plays recoil, muzzle and sound without waiting for an answer. No round is
// taken off here, as `SpendRound` does that on the host.
void Guns::ClientPlayerFireSim() {
    const auto hub = NetworkPlayerCtrl::networkCtrl;
    if (isShield || isReloading || !hub) return;
    // While the trigger is held, each repeat asks again until the gun is reloading or has rounds.
    if (ammo <= 0) return hub->ToHost<&NetworkPlayerCtrl::CmdClientPlayerReload>();
    // `RepeatWhile` delays the first shot of a new press by what is left of this, so quick
    // clicking does not beat the fire rate.
    fireCD = Seconds(fireRate);

    const SceneObject& camera = Camera::Main()->Object();
    // A launcher's shot starts where its projectile does, since the host launches from this very
    // point.
    const Vector3 origin = objectSync ? specialEffect->Position() : camera.Position();
    const auto hit =
        Physics::Raycast(origin, camera.Forward(), ballistics::kRange, MaskOf(Layer::kHead, Layer::kHitBox));
    const auto zombie = hit ? ZombieOf(*hit->collider) : nullptr;
    const bool networked = zombie && zombie->unitSyncScript;
    // The hit point travels in the zombie's own space, so that `FollowTarget` finds the same spot
    // after the zombie has moved. An id of 0 means that there is nothing to follow.
    hub->ToHost<&NetworkPlayerCtrl::CmdClientPlayerFire>(
        origin, origin + camera.Forward() * ClientShot::kAimPointDistance, spread.Current(),
        DataBase::dataBaseScript->roundType, networked ? zombie->unitSyncScript->NetId() : 0u,
        networked ? zombie->Object().PointToLocal(hit->point) : kZero);

    if (HolderIsLocalSoldier()) recoiled.Raise(recoil);
    ShowMuzzle();
    spread.Widen();
}

void Guns::ShowMuzzle() {
    if (specialEffect) {
        if (ShotEffects::IsSeen()) ShowPooled(railGunEffectPool, specialEffect->Position(), specialEffect->Rotation());
    } else if (gunsFire) {
        effects.Flash(*gunsFire);
    }
    if (bulletShellEffect && HolderIsLocalSoldier()) effects.Shell(*bulletShellEffect);
    if (gunsAudio) gunsAudio->FireSound();
    barrelSpin.Kick();
    if (unitAnimator) unitAnimator->Play("Hu_Shooting");
}

bool Guns::DrawsTracers() const {
    return gunsFire && !railGunLine && !objectSync && DataBase::dataBaseScript->graphicsLevel > 0;
}

void Guns::ClientFireSim(std::string_view hitTag, Vector3 hitPos, Vector3 hitNor, std::uint8_t bullet,
                         std::uint8_t tracer) {
    const bool ownShot = HolderIsLocalSoldier();
    // Pellet 0 stands for the whole shot, so eight pellets flash once. The local soldier's own
    // shot has already shown its muzzle when it was fired.
    if (bullet == 0 && !ownShot) ShowMuzzle();
    if (objectSync) return;  // A launch is reported as a hit at the origin.
    if (DrawsTracers()) effects.Tracer(ShotEffects::ChooseTracer(tracer), gunsFire->Position(), hitPos);

    const bool head = hitTag == Tag::kHeadCollider;
    if (hitTag == Tag::kBoss) {
        effects.Burst(hitPos, hitNor);
    } else if (ShotEffects::InView(hitPos)) {
        effects.ShowHit(hitTag, hitPos, hitNor);
        if (head) effects.Blood(hitPos, -hitNor);
    }
    // On the host, `HurtZombie` raises this mark itself.
    if (ownShot && !net::IsServer() && (head || hitTag == Tag::kEnemy)) hitMarked.Raise(head);
}
