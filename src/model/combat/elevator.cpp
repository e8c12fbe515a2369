/*
 * Raises `elevatorObj` by `heigh` in a single run that the first contact starts, and sets off the
 * roof check of soldiers who enter before it moves.
 */
#include "combat/elevator.h"

#include "units/player_state.h"

void Elevator::OnTriggerEnter(Collider& other) {
    if (hasStarted) return;
    if (!IsRunning<&Elevator::Rise>()) Run<&Elevator::Rise>();
    if (const auto soldier = other.Object().Get<PlayerState>()) {
        soldier->roof = true;
        soldier->StartRoofCheck();
    }
}

Routine Elevator::Rise() {
    constexpr auto kStartDelay = 5s;
    co_await Wait(kStartDelay);
    // Until here, later soldiers still get their roof check but start no second run; from now on
    // contacts are ignored.
    hasStarted = true;
    const Vector3 bottom = elevatorObj->Position();
    // The exact comparison relies on `MoveTowards` stopping at `heigh` without overshooting.
    for (float risen = 0; risen != heigh;) {
        co_await Wait(0s);
        risen = MoveTowards(risen, heigh, speed * Clock::Delta());
        elevatorObj->SetPosition(bottom + kUp * risen);
    }
}
