#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/event.h"

/// What the host tells a player through its hub that the player's views show. Each is raised on the peer whose hub
/// received the call, as it arrives, and only for the local player where the call names one.
struct HubNews {
    /// The local player's hub has started; whether this peer is the host.
    static inline Event<bool> localStarted;
    /// The host has answered that it is ready, and the local player stops waiting for it.
    static inline Event<> hostReady;

    /// A player's line, with the name that the host recorded, and a line of the host's own in its colour.
    static inline Event<const std::string&, const std::string&> chatLine;
    static inline Event<const std::string&, Color> consoleLine;
    /// The host's answer to a support item: its kind, or "all", and how many more uses it allows.
    static inline Event<const std::string&, std::int16_t> adItemAnswered;

    /// The humans and zombies on the map and still to come.
    static inline Event<int, int> unitsCounted;
    /// Where an observer goes at the start of a round.
    static inline Event<Vector3> observerPlaced;
    static inline Event<> nukeDropped;
    /// One of this player's units hit something.
    static inline Event<> hitConfirmed;
    /// The local player's money, as the host counts it.
    static inline Event<int> moneyCounted;

    /// Whether the host lets this player spawn a soldier.
    static inline Event<bool> soldierSpawnAnswered;
    static inline Event<> unitsAtMax;
    /// No more humans, or zombies, are left to place.
    static inline Event<bool> noMoreUnits;
    /// This player takes over an AI soldier: where it stands, its resistance, its specificity and its two guns.
    static inline Event<Vector3, float, std::uint8_t, const std::string&, const std::string&> aiSoldierTaken;
};
