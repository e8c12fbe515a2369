#pragma once

#include <string>

#include "engine/scene/scene.h"

// What all the master server's windows do alike.

namespace Lattice::MasterServer {

void BringToFront(SceneObject& window);
void ShowMessage(std::string text);
/// Shows the text in a dialog and logs it as an error.
void ReportFailure(const std::string& text);

/// Fills a reference that the scene has left empty with the scene's first such component.
template <class T>
void FindIfUnset(Ref<T>& reference) {
    if (!reference) reference = Scene::FindComponent<T>(Inactive::Include);
}

}  // namespace Lattice::MasterServer
