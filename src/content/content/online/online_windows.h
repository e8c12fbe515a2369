#pragma once

#include "content/ui/ui.h"

class MultiplayerConnect;
class StartMenu;
namespace Lattice::MasterServer {
class AuthUiController;
class GamesListUi;
}  // namespace Lattice::MasterServer

// The client's windows of the master server. Each is built into a layer or canvas that covers the screen.

namespace content {

/// All that the title scene needs for online play but the dialogs, with the connection to the master.
MultiplayerConnect& BuildOnlineWindows(ui::Node layer, StartMenu& startMenu);

/// The dialog window and the loading indicator. Build them last, so that they lie on top.
void BuildDialogs(ui::Node layer);
/// A dot and a word, for a row.
ui::Node BuildStatusBadge(ui::Node row);
/// The diagnostic overlay, in the top left corner.
void BuildServerHud(ui::Node layer);

/// Hidden. It has the row "Panel/Header", and under the list the row "Panel/Footer" with the column "Actions".
Lattice::MasterServer::GamesListUi& BuildGamesList(ui::Node layer);
/// Hidden, as is its progress window.
ui::Node BuildCreateGameWindow(ui::Node layer);
/// The choice of guest, log-in or registration is shown; the other account windows are hidden.
Lattice::MasterServer::AuthUiController& BuildAccountWindows(ui::Node layer);
/// For a row or column.
ui::Node BuildChatWindow(ui::Node parent);

}  // namespace content
