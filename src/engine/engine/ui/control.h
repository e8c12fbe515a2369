#pragma once

#include "engine/scene/event.h"
#include "engine/ui/widget.h"

/// A widget that answers the mouse and fingers anywhere in its rectangle. It lights its object's picture up under the
/// pointer and is dimmed while it is not `interactable`. On its own it serves for pressing and dragging.
class Control : public Component {
public:
    bool interactable = true;

    /// With the pointer's place in pixels. Every press is followed by a release, even when the control is hidden first.
    Event<Vector2> pressed, dragged, released;

    /// Enabled, interactable, and so is every group above it.
    bool IsUsable() const;
    bool IsHeld() const { return holders > 0; }

    // For the canvas and the pointer.

    /// Before each layout: brings the widgets that show the control's state up to date.
    virtual void Refresh() {}
    /// After its children are drawn.
    virtual void DrawOver(Painter&, Rect) {}
    /// From -1 (pressed) through 0 to 1 (under the pointer).
    virtual float Highlight();

protected:
    friend class Pointers;

    virtual void OnPress(Vector2) {}
    virtual void OnDrag(Vector2 /*point*/, Vector2 /*moved*/) {}
    /// Released over the control without having been dragged away.
    virtual void OnClick(Vector2) {}
    /// False passes the wheel on to the controls above it.
    virtual bool OnWheel(float /*notches*/) { return false; }
    /// False lets a scroll view above it take a drag over.
    virtual bool KeepsDrag() const { return !dragged.Empty(); }
    /// True for a control that takes over the drags that begin on the controls inside it.
    virtual bool TakesDragOver() const { return false; }

    Rect LocalRect() const;
    Vector2 ToLocal(Vector2 pixels) const;

private:
    int holders = 0;
    bool hovered = false;
    float glow = 0;
};
