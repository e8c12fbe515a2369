#pragma once

#include <cstdint>

namespace net {
class Connection;
}

/// Why a host ends a match for its clients, which they hear as the connection goes and show at the title. The values
/// go on the wire: add new ones at the end.
enum class Farewell : std::uint32_t {
    None = 0,            ///< The host said nothing more: its network layer dropped the client, for instance.
    HostLeft = 1,        ///< A local host left its game.
    ServerClosed = 2,    ///< A game server ended, for no reason of its own.
    TooManyUnits = 3,    ///< More units lived than a game server allows.
    TimeUp = 4,          ///< A game server had run for its longest time.
    MasterLost = 5,      ///< A game server lost its master server.
    LastRound = 6,       ///< A game server played its last round.
    Empty = 7,           ///< A game server had no admitted player.
    NotRegistered = 8,   ///< The master did not register a game server's room in time.
    OtherVersion = 9,    ///< The client runs another version of the game.
    AccessRefused = 10,  ///< The master did not confirm the client's token.
};

constexpr std::uint32_t Code(Farewell farewell) { return static_cast<std::uint32_t>(farewell); }

/// Ends this process's match after the current frame, and tells its clients why.
void CloseMatch(Farewell farewell);
/// Drops one client at the end of the frame, and tells it why.
void Dismiss(net::Connection client, Farewell farewell);
