#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"
#include "net/behaviour.h"

/// A case of ammunition that each player can collect once, after which it is hidden for that player alone.
class AmmoCaseSync : public net::Behaviour, public ContactListener {
public:
    Ref<SceneObject> meshObj;
    Synced<Vector3> posSync{this};

    void RpcDisableCaseMesh(std::uint32_t netId);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    std::vector<std::uint32_t> playerIdList;
};
