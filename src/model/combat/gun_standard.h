#pragma once

#include <string>

#include "combat/pool_loan.h"
#include "net/behaviour.h"

/// A stand with one weapon, for which a player's soldier can exchange the weapon in hand.
class GunStandard : public net::Behaviour {
public:
    /// It offers its weapon to a soldier whose body comes this near.
    static constexpr float kReach = 1;

    Synced<Vector3> startPos{this};
    Synced<std::string> weaponName{this};
    /// It has been taken.
    Synced<bool> willDestroy{this};

    /// On the host, before the stand starts; otherwise it picks a weapon at random.
    void SetTargetWeapon(const std::string& key) { weaponName = key; }
    void DestroyThis() { willDestroy = true; }
    bool GetDestroying() const { return willDestroy; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { gun.GiveBack(); }
    void ShowWeapon();

    PoolLoan gun;
    bool destroying = false;
};
