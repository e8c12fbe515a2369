#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

/// The scene's bookkeeping of who wakes, starts, runs and goes. Internal to this folder.
class Lifecycle {
public:
    using Objects = std::vector<std::unique_ptr<SceneObject>>;
    static Objects& Roots();

    /// Brings `IsActive` of these trees up to date, then disables, wakes and enables their components.
    static void Refresh(const std::vector<SceneObject*>& trees);
    /// Wakes, enables or disables one component as its switch and its object demand.
    static void Refresh(Component& component);

    static void StartWaiting();
    static void RunSteps();
    static void RunFrames();
    static void RunLateFrames();
    static void AnnounceQuit();

    static void Doom(SceneObject& object, Seconds delay);
    static void Doom(Component& component);
    static void DestroyDoomed();
    /// All are disabled before any hears of its end, and all hear of it before any is gone.
    static void DestroyNow(const std::vector<SceneObject*>& trees);

    /// Logs the exception in flight as a failure of `component`.
    static void ReportFailure(const Component& component);

private:
    static void Call(Component& component, void (Component::*hook)());
    static void RunPass(Component::Pass pass, void (Component::*hook)());
    static void JoinPasses(Component& component);
    static void LeavePasses(Component& component);
    static void Wake(Component& component);
    static void Propagate(SceneObject& object, bool parentActive, std::vector<Component*>& changed);
    static void Collect(const SceneObject& object, std::vector<Component*>& all);
};
