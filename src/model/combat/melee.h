#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

class EnemyState;
class PlayerState;

/// A soldier's swing. It shares its object with a trigger sphere, which it switches on only while swinging.
class Melee : public Component, public ContactListener {
public:
    /// Exactly this push tells a zombie that it came from an ordinary swing.
    static constexpr float kNormalKnockback = 3.133f;

    void Initial(bool serverObj, std::uint32_t unitNetId, Ref<PlayerState> soldier);
    /// Strikes each zombie that the trigger touches in the next half second, once.
    void StartMelee();

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void StopMelee();
    void Strike(EnemyState& zombie);

    float meleeDamage = 0;
    float meleeStun = 0;
    float meleeKnockback = 0;
    bool isServer = false;
    std::uint32_t unitNetID = 0;
    Ref<PlayerState> playerState;
    std::vector<Ref<EnemyState>> enterObjs;
};
