#pragma once

#include "engine/physics/collider.h"

/// A lift that rises once, a while after the first soldier has stepped into its object's trigger, and stays up.
class Elevator : public Component, public ContactListener {
public:
    /// How far it rises, and how many metres a second.
    float heigh = 10;
    float speed = 1;
    Ref<SceneObject> elevatorObj;

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Rise();

    bool hasStarted = false;
};
