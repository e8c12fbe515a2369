#pragma once

#include "engine/physics/collider.h"

// Each hurts a zombie once for every entry into its object's trigger. Nobody is credited.

/// Spikes, which stop a zombie dead.
class Spikeweed : public Component, public ContactListener {
protected:
    void OnTriggerEnter(Collider& other) override;
};

/// Wire, which slows a zombie.
class BarbedWire : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Acts as spikes for the first seconds after it is enabled, on the zombies that an obstacle is put down upon.
class ActiveNavObstacle : public Spikeweed {
private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void DisableNavObstacle() { actived = false; }

    bool actived = false;
};
