#pragma once

#include "engine/physics/collider.h"
#include "net/behaviour.h"

/// A spinning coin that jumps elsewhere when it is touched.
class MiniCoin : public net::Behaviour, public ContactListener {
public:
    Ref<SceneObject> Shape;
    /// Half the side of the square around the origin in which it lands.
    float ReappearDistance = 8;

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};
