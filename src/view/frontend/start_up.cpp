/*
 * Components that each do one job in OnStart.
 */
#include "frontend/start_up.h"

#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

void NotchFit::OnStart() {
    if (Application::CurrentPlatform() != Platform::IPhone) return;
    // Dividing by the canvas scale turns the inset into canvas units: 90 at scale 2 and ratio 1
    // adds 45.
    Object().Get<Widget>()->offset.x += Settings::Get("platform.safe_area_left").Number() * ratio / Canvas::Scale();
}

void InitializeSvcs::OnStart() {
    isInitialized = true;
    Log::Info("Svcs Initialized.");
}

void LoadLevel::OnStart() { Scene::Load("Lab"); }
