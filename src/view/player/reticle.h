#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Picture;

/// The marks in the middle of the screen, which jump at each shot and each hit and settle again.
class Reticle : public Component {
public:
    // Set by the scene
    Ref<SceneObject> crossHair, redPoint;
    Ref<Picture> hitmarkerUI;

    void Kick(int recoil);
    void ShowHit(bool isHeadshot);

private:
    void OnStart() override;
    void OnFrame() override;
    void RedPointReturn();
    void CrossHairReturn();
    void HitmarkerReturn();

    Vector3 crossHairOriginScale{1}, hitmarkOriginScale{1};
    Color hitmarkDefaultColor;
    float redPointTimeOrigin = 0;
    /// 0 while the marker is hidden.
    float hitmarkScaleFactor = 0;
};
