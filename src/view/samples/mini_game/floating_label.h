#pragma once

#include "engine/scene/template.h"

class Label;

/// A text on the scene's canvas that stays above its object, and goes with it.
class FloatingLabel : public Component {
public:
    /// Makes a `Label`.
    Template LabelTemplate;
    std::string Text;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    Ref<Label> label;
};
