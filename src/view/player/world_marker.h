#pragma once

#include <string_view>

#include "engine/scene/component.h"

class CanvasGroup;

/// A pooled widget that stands on the player's canvas for something in the world.
class WorldMarker {
public:
    /// Takes a widget from the pool and shows it below the object at `parentPath`, at half its authored size.
    void Take(std::string_view pool, std::string_view parentPath);
    /// Gives the widget back, if there is one.
    void Release();
    explicit operator bool() const { return static_cast<bool>(widget); }

    /// Puts the widget over a point. It is hidden unless `visible`, and while the point lies behind the camera.
    void Show(Vector3 point, bool visible);
    /// As `Show`, but a point off the screen or behind the camera keeps its widget at the screen's edge on its side, so
    /// that an objective can be found again after turning from it.
    void ShowAtEdge(Vector3 point, bool visible);
    /// Writes into the widget's label "Distance" how many metres the camera is from `point`.
    void ShowDistance(Vector3 point);

    /// A component of the widget or of its child of that name; empty when no widget is held.
    template <class T>
    Ref<T> Part(std::string_view child = {}) const {
        const auto holder = widget && !child.empty() ? widget->FindDescendant(child) : widget;
        return holder ? holder->template Get<T>() : Ref<T>();
    }

private:
    Ref<SceneObject> widget;
    Ref<CanvasGroup> group;
};
