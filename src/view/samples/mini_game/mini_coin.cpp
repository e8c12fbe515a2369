/*
 * Spins the coin's shape by half a turn a second, and moves the touched coin to a random place at
 * the same height, on the server only.
 */
#include "samples/mini_game/mini_coin.h"

#include "engine/math/random.h"

constexpr float kDegreesPerSecond = 180;

void MiniCoin::OnFrame() { Shape->Rotate(kUp * kDegreesPerSecond * Clock::Delta()); }

void MiniCoin::OnTriggerEnter(Collider&) {
    if (!IsServer()) return;
    const auto anywhere = [this] { return Random::Range(-ReappearDistance, ReappearDistance); };
    Object().SetPosition({anywhere(), Position().y, anywhere()});
}
