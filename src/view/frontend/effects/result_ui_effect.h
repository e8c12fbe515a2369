#pragma once

#include "engine/scene/component.h"

class Picture;
class Widget;

/// A banner that opens with a flash when it is activated, and 3 s later closes and deactivates itself. Its widget needs
/// a size, and the children "Text" and "Image" (the flash).
class ResultUIEffect : public Component {
private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void StartClosing() { fadeOut = true; }

    Ref<Widget> rectTrans;
    Ref<Picture> resultImage;
    Ref<SceneObject> resultText;
    Vector2 fadeInSize, fadeOutSize;
    bool fadeOut = false;
};
