#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

/// Puts the stored graphics level in force everywhere, as a fresh start at that level would: the renderer and the main
/// camera's effects, the screen's resolution, and every switch below, which follow `SettingMenu::materialEvent`.
void ApplyGraphicsLevel();

/// On the main camera: sets the renderer's quality, and the camera's `Bloom` and `Antialiasing`, by the graphics level.
class ImageEffectManager : public Component {
public:
    void ChangeEffect();

private:
    void OnStart() override { ChangeEffect(); }
};

/// Gives its object's renderer the material of the graphics level, now and whenever the player changes that.
class MaterialManager : public Component {
public:
    /// By level; the last serves all higher ones.
    std::vector<MaterialPtr> materials;

    void ChangeMaterial();

private:
    void OnEnable() override;
    void OnStart() override { ChangeMaterial(); }
    void OnDisable() override;
};

/// Carries its object's `Projector`, the cheap shadows of graphics level 1, along with the camera. At any other level
/// its object is inactive, from the start and after each change of level.
class ShadowProjector : public Component {
public:
    Vector3 posOffset;

private:
    void OnWake() override;
    void OnStart() override { FollowLevel(); }
    void OnFrame() override;
    void FollowLevel();
};
