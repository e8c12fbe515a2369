/*
 * Paints the badge from the connection's status, once at start and again on each change.
 */
#include "frontend/online/connection_status.h"

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "framework/core/nexa.h"

namespace Lattice::MasterServer {

void ClientConnectionStatusUi::OnStart() {
    Nexa::Connection().StatusChanged.Add(*this, &ClientConnectionStatusUi::UpdateStatusView);
    // The event reports changes only, so the present status is fetched once here; otherwise the
    // badge would keep its scene look until the next change.
    UpdateStatusView(Nexa::Connection().Status());
}

void ClientConnectionStatusUi::UpdateStatusView(ConnectionStatus status) {
    // Stored before the widgets are checked, so the shared value stays current even for a badge
    // without an image or label.
    LastStatus = status;
    if (!Image || !Text) return;
    const auto show = [this](Color color, const char* text) {
        Image->color = color;
        Text->text = text;
        if (ChangeTextColor) Text->color = color;
    };
    switch (status) {
        case ConnectionStatus::Connecting: return show(ConnectingColor, "Connecting");
        case ConnectionStatus::Disconnected: return show(OfflineColor, "Offline");
        case ConnectionStatus::Connected: return show(OnlineColor, "Connected");
        default: return show(UnknownColor, "Unknown");
    }
}

}  // namespace Lattice::MasterServer
