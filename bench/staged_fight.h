#pragma once

#include <vector>

#include "support/hosted_match.h"

/// A game server on which a fight of a fixed size never ends: soldiers are patched up, and each zombie that falls is
/// replaced by another of any kind, which runs in from some way off.
class Fight : public HostedMatch {
protected:
    static constexpr Seconds kServerFrame = 1s / 30.0f;

    /// Hosts a match, and has that many clients join, each of whom will take over a soldier and fight.
    void Open(int clients, std::string_view map = "Isolated");
    /// Grows the fight to that many units, two in seven of them soldiers, and lets it settle.
    void Stage(int units);
    /// Plays on, and returns the processor time of each of the host's frames in milliseconds.
    std::vector<double> Play(Seconds span);

    struct Paced {
        std::vector<double> frames;
        /// The game server's, the kernel's work for it included, for each second of real time.
        double cpuMsEachSecond = 0;
    };
    /// Plays on as a game server does, at its own frame rate in real time, sleeping between frames.
    Paced PlayInRealTime(Seconds span);

private:
    void Reinforce() const;

    int players = 0;
    int soldiers = 0;
    int zombies = 0;
};
