#pragma once

#include <string>

#include "framework/core/lattice.h"

namespace Lattice::MasterServer {

/// A component's reference to a scene.
struct SceneField {
    std::string SceneName;

    bool IsSet() const { return !SceneName.empty(); }
    operator std::string_view() const { return SceneName; }
};

}  // namespace Lattice::MasterServer
