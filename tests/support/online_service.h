#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/master_test.h"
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

/// A player's connection to the service, logged in as a guest.
class OnlineGuest : public MasterPeer {
public:
    explicit OnlineGuest(const OnlineService& service) : MasterPeer(service.port), name(LogInAsGuest()) {}

    /// Waits for the new game server, and returns the id of its room.
    int CreateRoom(const Lattice::StringDictionary& properties);
    /// Whether the master has heard, before the deadline, that the last room's game server is gone, after which this
    /// guest may ask for another.
    bool AwaitRoomGone();

    const std::string name;

private:
    std::shared_ptr<Lattice::SpawnRequestController> lastRequest;
};
