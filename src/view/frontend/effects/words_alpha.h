#pragma once

#include "engine/scene/component.h"

class CanvasGroup;

/// Shows a text for a while and then fades it out, through the canvas group on its object.
class WordsAlpha : public Component {
public:
    Seconds startFadeTime = 3s;

    /// Starts over at full opacity.
    void Run();
    Ref<CanvasGroup> GetCanvasGroup();

private:
    void Fade();

    float alpha = 1;
};
