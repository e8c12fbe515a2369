#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/services/nexa_client.h"
#include "support/program.h"

/// The shipped program as master and spawner, on ports of its own.
class OnlineService {
public:
    /// Returns once the spawner has registered.
    explicit OnlineService(const Files::Path& folder);

    /// What a player's program needs in its settings to find this service.
    std::string Settings() const;
    /// The process ids of the running game servers.
    std::vector<int> GameServers();

    const int port;
    Program program;
};

/// A guest of the master, on a connection of its own. Each call steps frames in real time until it has its answer, and
/// throws when none comes.
class OnlineGuest {
public:
    explicit OnlineGuest(const OnlineService& service);

    /// The id of the new room.
    int CreateRoom(const Lattice::StringDictionary& properties);
    std::vector<Lattice::GameInfoPacket> Games();
    /// Nothing when it is refused; `refusal` then says why.
    std::optional<Lattice::RoomAccessPacket> Access(int roomId, const std::string& password = {});

    std::string refusal;
    std::unique_ptr<Lattice::IClientSocket> socket;
    Lattice::NexaClient calls;
};
