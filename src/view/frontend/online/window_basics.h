#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/widget.h"

// What all the master server's windows do alike.

namespace Lattice::MasterServer {

void BringToFront(SceneObject& window);
/// Places the frame at its parent's centre as it is now, and keeps its top there while lines are added below, so that
/// a button does not move away from the pointer.
void CentreKeepingTop(Widget& frame);
void ShowMessage(std::string text);
/// Shows the text in a dialog and logs it as an error.
void ReportFailure(const std::string& text);

/// Fills a reference that the scene has left empty with the scene's first such component.
template <class T>
void FindIfUnset(Ref<T>& reference) {
    if (!reference) reference = Scene::FindComponent<T>(Inactive::Include);
}

}  // namespace Lattice::MasterServer
