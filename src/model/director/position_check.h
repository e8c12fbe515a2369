#pragma once

#include <cstddef>

class PlayerState;

/// The host's watch over where soldiers stand. One whom zombies cannot reach, or who lags behind the Evacuation's
/// walking spawn point, takes growing damage.
class PositionCheck {
public:
    /// Checks one soldier, and stays with that one for as long as the check fails. Meant for once a second.
    void CheckNext();

private:
    void Fail(PlayerState& soldier, const char* finding);

    std::size_t soldierPoolIndex = 0;
    int bugCheckThreshold = 0;  ///< Failures in a row.
    int bugCheckDamage = 1;
};
