/*
 * Puts a window on top, places its frame, and passes messages on to a dialog and the log.
 */
#include "frontend/online/window_basics.h"

#include <limits>

#include "framework/core/dialog_box_data.h"
#include "framework/core/logging/logs.h"
#include "framework/core/nexa.h"

namespace Lattice::MasterServer {

void BringToFront(SceneObject& window) { window.SetSiblingIndex(std::numeric_limits<int>::max()); }

void CentreKeepingTop(Widget& frame) {
    frame.pivot = {0.5f, 0.5f};
    frame.offset = {};
    frame.ScreenRect();
    frame.pivot.y = 1;
    // Raising the pivot to the top edge would lower the frame by half its height; a height of 200
    // needs 100 back.
    frame.offset.y = frame.LocalRect().Height() / 2;
}

void ShowMessage(std::string text) { Nexa::ShowDialog(DialogBoxData::CreateInfo(std::move(text))); }

void ReportFailure(const std::string& text) {
    ShowMessage(text);
    Logs::Error(text);
}

}  // namespace Lattice::MasterServer
