/*
 * Spreads the stored graphics level to whatever depends on it. ApplyGraphicsLevel goes through the
 * resolution, the main camera's effects and then the event, and skips a resolution component or
 * camera that is absent. The material and shadow components subscribe to the event and read the
 * level from the database themselves, so the level must be stored before the call.
 */
#include "frontend/graphics_switches.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/mesh_renderer.h"
#include "frontend/display/set_resolution.h"
#include "frontend/setting_menu.h"
#include "match/data_base.h"

namespace {

constexpr int kProjectedShadowLevel = 1;
constexpr int kLeastAntialiasedLevel = 2;
constexpr int kHighestLevel = 3;

int Level() { return DataBase::dataBaseScript->graphicsLevel; }

}  // namespace

void ApplyGraphicsLevel() {
    if (SetResolution::setResolutionScript) SetResolution::setResolutionScript->SetScreenResolution();
    const auto camera = Camera::Main();
    if (const auto effects = camera ? camera->Object().Get<ImageEffectManager>() : nullptr) effects->ChangeEffect();
    SettingMenu::materialEvent.Raise();
}

void ImageEffectManager::ChangeEffect() {
    GraphicsQuality::Current() = GraphicsQuality::ForLevel(Level());
    // The quality above is set for any level, but outside 0 to 3 the camera's effects stay as they
    // were.
    if (Level() < 0 || Level() > kHighestLevel) return;
    if (const auto bloom = Object().Get<Bloom>()) bloom->SetEnabled(false);
    if (const auto smoothing = Object().Get<Antialiasing>()) smoothing->SetEnabled(Level() >= kLeastAntialiasedLevel);
}

void MaterialManager::OnEnable() { SettingMenu::materialEvent.Add(*this, &MaterialManager::ChangeMaterial); }
void MaterialManager::OnDisable() { SettingMenu::materialEvent.RemoveAllOf(*this); }

void MaterialManager::ChangeMaterial() {
    // This must come first, because Level() dereferences the database and the clamp needs at least
    // one material.
    if (!DataBase::dataBaseScript || materials.empty()) return;
    // With two materials, levels 1, 2 and 3 all take the second, and a negative level takes the
    // first.
    const MaterialPtr& material = materials[std::clamp(Level(), 0, static_cast<int>(materials.size()) - 1)];
    if (!material) Log::Error("Material hasn't be assigned!");
    if (const auto renderer = Object().Get<MeshRenderer>()) {
        renderer->material = material;
    } else if (const auto skin = Object().Get<SkinnedMeshRenderer>()) {
        skin->material = material;
    }
}

// From waking, because it deactivates its own object.
void ShadowProjector::OnWake() { SettingMenu::materialEvent.Add(*this, &ShadowProjector::FollowLevel); }

void ShadowProjector::FollowLevel() { Object().SetActive(Level() == kProjectedShadowLevel); }

// The object keeps its own height, so neither the camera's height nor the y of posOffset moves it
// up or down.
void ShadowProjector::OnFrame() {
    if (const auto camera = Camera::Main())
        Object().SetPosition(Flat(camera->Position() + posOffset) + kUp * Position().y);
}
