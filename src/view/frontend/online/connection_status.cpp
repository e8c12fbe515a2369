/*
 * Colours a picture and words a label to match the state of the connection to the master. The
 * state is read once at start and again at each enable, and changes in between arrive through the
 * subscription; all of these end in UpdateStatusView.
 */
#include "frontend/online/connection_status.h"

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "framework/core/nexa.h"
#include "frontend/languages.h"
#include "frontend/line.h"

namespace Lattice::MasterServer {

void ClientConnectionStatusUi::OnStart() {
    Nexa::Connection().StatusChanged.Add(*this, &ClientConnectionStatusUi::UpdateStatusView);
    UpdateStatusView(Nexa::Connection().Status());
}

// The language may have changed while it was hidden.
void ClientConnectionStatusUi::OnEnable() { UpdateStatusView(Nexa::Connection().Status()); }

void ClientConnectionStatusUi::UpdateStatusView(ConnectionStatus status) {
    // Recorded before the check below, so the shared value is kept up even by a badge that has no
    // picture or no label.
    LastStatus = status;
    if (!Image || !Text) return;
    const auto show = [this](Color color, const char* english, Line line) {
        Image->color = color;
        Text->text = InPlayersLanguage ? TextOf(line) : english;
        if (ChangeTextColor) Text->color = color;
    };
    switch (status) {
        case ConnectionStatus::Connecting: return show(ConnectingColor, "Connecting", Line::Connecting);
        case ConnectionStatus::Disconnected: return show(OfflineColor, "Offline", Line::StatusOffline);
        case ConnectionStatus::Connected: return show(OnlineColor, "Connected", Line::StatusConnected);
        // ConnectionStatus::None, the value LastStatus begins with, lands here too.
        default: return show(UnknownColor, "Unknown", Line::Unknown);
    }
}

}  // namespace Lattice::MasterServer
