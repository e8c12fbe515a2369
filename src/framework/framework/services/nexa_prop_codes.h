#pragma once

#include "framework/core/lattice.h"

namespace Lattice::MasterServer {

/// The ids of the properties that the master's modules keep on peers.
struct NexaPropCodes {
    static constexpr int RegisteredRooms = 32001;
    static constexpr int RegisteredSpawners = 32002;
    static constexpr int ClientSpawnRequest = 32003;
};

}  // namespace Lattice::MasterServer
