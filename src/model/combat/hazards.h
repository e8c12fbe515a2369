#pragma once

#include "engine/physics/collider.h"
#include "net/behaviour.h"

/// A poison cloud, which on the host hurts every soldier near it and in its sight.
class BossToxin : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { CancelAllTimers(); }
    void ToxinDamage();
};

/// Kills any unit that enters its object's trigger, except a soldier who has only just spawned.
class DeadZone : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// A puddle of slime that slows soldiers, until it dries up.
class MucusSpeedDown : public net::Behaviour {
public:
    static constexpr Seconds kLifeTime = 25s;

private:
    void OnStart() override;
    void SpeedDown();
};
