#pragma once

#include "engine/physics/collider.h"
#include "net/behaviour.h"

class FloatingLabel;

/// A trigger that sends the players who enter it to another zone.
class ZonePortal : public net::Behaviour, public ContactListener {
public:
    std::string Title = "Teleport";
    std::string ZoneId;
    Vector3 NewPosition;
    Ref<FloatingLabel> NameLabel;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};
