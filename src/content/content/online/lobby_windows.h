#pragma once

#include "content/ui/ui.h"
#include "framework/core/lattice.h"

namespace Lattice::MasterServer {
class LobbyCreateUi;
class LobbyUi;
}  // namespace Lattice::MasterServer

namespace content {

/// Hidden until it is given a lobby.
Lattice::LobbyUi& BuildLobbyWindow(ui::Node layer);
/// Hidden. The caller fills in the kinds of lobby and the maps.
Lattice::LobbyCreateUi& BuildLobbyCreateWindow(ui::Node layer);

}  // namespace content
