#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

class Painter;

/// Left or top, the middle, right or bottom.
enum class Align : std::uint8_t { Start, Center, End };

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// The rectangle of an object below a `Canvas`, in interface units with y up.
///
/// The object's own position is the place of the pivot, and its world position is in screen pixels. So code may move,
/// turn and scale a widget like any object: `SetPosition(camera->WorldToScreenPoint(p))` puts a marker over `p`.
class Widget : public Component {
public:
    /// How the children are placed: by their anchors, left to right, top to bottom, or in rows of `cellSize`.
    enum class Flow : std::uint8_t { None, Row, Column, Grid };

    /// Fractions of the parent. Where the two differ, the widget stretches between them and `size` is added.
    Vector2 anchorMin{0.5f}, anchorMax{0.5f};
    Vector2 pivot{0.5f};
    /// From the anchor to the pivot.
    Vector2 offset;
    /// 0 is automatic: the parent's whole breadth across a flow, and otherwise what the content needs.
    Vector2 size;
    /// Above 0, its share of the room left over along the parent's flow.
    float grow = 0;
    /// Placed by its anchors although the parent has a flow.
    bool floats = false;
    bool clipsChildren = false;

    Flow flow = Flow::None;
    Padding padding;
    float spacing = 0;
    Align alignX = Align::Start, alignY = Align::Start;
    Vector2 cellSize{100};

    /// The rectangle about the pivot, as last laid out.
    Rect LocalRect() const { return {-pivot * extent, (1.0f - pivot) * extent}; }
    /// The rectangle in pixels. Lays the canvas out first, hidden parts included: not for every frame.
    Rect ScreenRect();
    /// The pivot in pixels, likewise.
    Vector2 ScreenPosition();
    void SetScreenPosition(Vector2 pixels);

private:
    friend class WidgetLayout;
    void LayOutCanvas();

    Vector2 extent;
    /// Where the layout last put the object; any other place means that code has moved it since.
    Vector2 placed;
};

/// What a widget shows; one to an object. Switching the component off hides it, but not the children.
class Graphic : public Component {
public:
    Color color;
    /// Keeps the pointer from what lies behind.
    bool blocksPointer = false;

    virtual void Draw(Painter& painter, Rect rect) = 0;
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }
};

/// Fades or disables all that is on and below its object. At alpha 0 the pointer passes through.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};
