#pragma once

#include "framework/core/lattice.h"

namespace Lattice::MasterServer {
class ConnectionToMaster;
class MasterServerBehaviour;
class SpawnerBehaviour;
}  // namespace Lattice::MasterServer

namespace content {

/// The scene of a process that is a master, a spawner, or both, as its command line says.
constexpr const char* kServerScene = "Server";
void BuildServerScene();

// Its parts, each set up from the settings. The samples build their servers from them too.

/// With the stores and the modules for accounts, profiles, chat, rooms, spawners and the games list below it.
Lattice::MasterServerBehaviour& AddMasterServer();
Lattice::SpawnerBehaviour& AddSpawner();
/// It connects when it starts.
Lattice::ConnectionToMaster& AddConnectionToMaster();

}  // namespace content
