#pragma once

#include "engine/math/color.h"
#include "engine/physics/collider.h"
#include "engine/scene/event.h"
#include "net/behaviour.h"

class CharacterController;
class FloatingLabel;
class MeshRenderer;

/// A player of the mini game: it walks and turns on its owner's keys, and the host counts the coins that it touches.
class MiniPlayerController : public net::Behaviour, public ContactListener {
public:
    Synced<int> Coins{this, 0, &MiniPlayerController::OnCoinsChange};
    Synced<std::string> Name{this};
    /// The name of a child of `Weapon`.
    Synced<std::string> WeaponSpriteName{this, "", &MiniPlayerController::OnLooksChange};
    /// "RRGGBB", or empty for no flag.
    Synced<std::string> FlagColor{this, "", &MiniPlayerController::OnLooksChange};

    // For the host; every peer follows.
    void Setup(const std::string& username) { Name = username; }
    void SetWeapon(const std::string& name) { WeaponSpriteName = name; }

    void MoveToRandomSpawnPoint();

    /// On the host and on the owner.
    Event<> CoinsChanged;

    float MaxFallVelocity = 20;
    float MaxForwardSpeed = 5;
    /// Degrees a second.
    float MaxRotationVelocity = 270;
    /// Below this height it returns to a start position.
    float DeathHeight = -20;
    /// Of the owner's own character.
    Color CurrentPlayerColor;
    Ref<MeshRenderer> Shape, Direction, Flag;
    Ref<SceneObject> Weapon;
    Ref<FloatingLabel> NameLabel;

    // Required of this class, though nothing in this program calls these.
    void SetFlagColor(const std::string& color) { FlagColor = color; }

private:
    void OnWake() override;
    void OnStartClient() override { ShowLooks(); }
    void OnStartLocalPlayer() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCoinsChange(int, int) { CoinsChanged.Raise(); }
    void OnLooksChange(const std::string&, const std::string&) { ShowLooks(); }
    void ShowLooks();
    void Move();
    void Steer();

    Ref<CharacterController> controller;
    float fallVelocity = 0;
    float forwardSpeed = 0;
    float rotationVelocity = 0;
};
