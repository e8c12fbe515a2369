#pragma once

namespace content {

/// The scene in which a spawned game server starts: it connects to the master, then loads its map.
void BuildGameServerScene();

}  // namespace content
