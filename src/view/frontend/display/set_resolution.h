#pragma once

#include <optional>

#include "engine/scene/component.h"

/// On Android, lowers the resolution to suit the graphics level. One lives for the whole run.
class SetResolution : public Component {
public:
    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };

    static inline Ref<SetResolution> setResolutionScript;

    /// The resolution last applied.
    std::optional<Size> scaled;

    void SetScreenResolution();

private:
    void OnWake() override;

    Size design{960, 640};
};
