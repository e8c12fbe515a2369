#pragma once

#include "engine/scene/component.h"
#include "framework/core/lattice.h"

namespace Lattice::Utils {

/// Activates other objects when it wakes.
class LxAutoEnabler : public Component {
public:
    std::vector<Ref<SceneObject>> Objects;

private:
    void OnWake() override {
        for (const auto& other : Objects) {
            if (other) other->SetActive(true);
        }
    }
};

}  // namespace Lattice::Utils
