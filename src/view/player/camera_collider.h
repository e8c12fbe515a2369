#pragma once

#include "engine/scene/component.h"

class PlayerControl;

/// On the player's camera: keeps it out of walls, switches aiming on and off, and fires by itself on phones.
class CameraCollider : public Component {
public:
    static constexpr float kFieldOfView = 60;

    // Set by the scene
    Ref<SceneObject> sniperAimUI;
    /// The point on the camera's rig that must stay in sight.
    Ref<SceneObject> targetTransform;

    bool aimming = false;
    /// The look sensitivity while not aiming.
    float defaultSightSpeed = 10;

    /// Starts or stops aiming. During a reload it only changes whether aiming returns afterwards.
    void Aim();
    /// Stops aiming.
    void AimInital();
    /// Shows the scope or the cross-hair, as the weapon in hand needs.
    void SniperAimSwitch(bool sniper);
    /// Where the camera rests on its rig, unless a wall pulls it in.
    Vector3 Resting() const { return origin; }
    /// Forgets a reload that the soldier did not live to finish.
    void ForgetReload() { reloading = false; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void KeepOutOfWalls();
    void AimReloadCheck();
    void AutoFire();
    void SetView(float fieldOfView, float sensitivity);

    Ref<PlayerControl> playerControl;
    /// Where the camera rests on its rig.
    Vector3 origin;
    bool reloading = false;
    /// Whether aiming returns after the reload.
    bool aimStateTmp = false;
};
