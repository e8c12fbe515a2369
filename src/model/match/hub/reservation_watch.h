#pragma once

#include "engine/scene/ref.h"

class PlayerState;

/// The host's watch over the AI soldier that is reserved for a take-over. A reservation that its player has not
/// answered within a few checks is given up, so that another player may take a soldier.
class ReservationWatch {
public:
    /// One check a second. Empties `reserved` once the same soldier has been reserved for too long.
    void Check(Ref<PlayerState>& reserved, bool waveRuns) {
        if (!waveRuns || !reserved) {
            replaceTimeOut = 0;
        } else if (reserved != replaceCtrTmp) {
            replaceCtrTmp = reserved;
            replaceTimeOut = 0;
        } else if (++replaceTimeOut >= kReservationSeconds) {
            reserved = nullptr;
            replaceTimeOut = 0;
        }
    }

private:
    static constexpr int kReservationSeconds = 5;

    Ref<PlayerState> replaceCtrTmp;
    int replaceTimeOut = 0;
};
