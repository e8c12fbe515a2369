#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Graphic;
class Label;

/// The pooled name over another player's soldier. It returns to its pool once that soldier's record is gone.
class PlayerNameUI : public Component {
public:
    /// The codes of `ChangeColor`.
    enum : std::uint8_t { kHealthy, kHurt, kDying };

    // Set by the template
    Ref<Label> playerName;
    Ref<Graphic> playerIcon;
    Color whiteColor, yellowColor, redColor;

    /// The object of the soldier's record.
    Ref<SceneObject> unitSync;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void Recycle();
    void ChangeColor(std::uint8_t code);

private:
    void OnFrame() override;
    void SetShown(bool shown);

    std::uint8_t colorTmp = kHealthy;
};
