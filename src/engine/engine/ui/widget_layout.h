#pragma once

#include <vector>

#include "engine/ui/widget.h"

/// Works out the sizes and places of a tree of widgets. Widths come first, because the height of a text depends on
/// them.
class WidgetLayout {
public:
    explicit WidgetLayout(Inactive reach) : inactive(reach) {}

    /// Gives the widget its size and lays out all below it.
    void Arrange(Widget& widget, Vector2 extent) const;

private:
    using Widgets = std::vector<Widget*>;

    Widgets FlowingChildren(const Widget& parent) const;
    float NaturalWidth(Widget& widget) const;
    float NaturalHeight(Widget& widget, float width) const;
    std::vector<float> RowWidths(const Widget& row, const Widgets& children, float room) const;

    void ArrangeRow(const Widget& row, Rect inner) const;
    void ArrangeColumn(const Widget& column, Rect inner) const;
    void ArrangeGrid(const Widget& grid, Rect inner) const;
    /// The children that no flow places. An object without a widget passes its parent's rectangle on.
    void ArrangeAnchored(SceneObject& parent, Rect rect, bool hasFlow) const;
    void Place(Widget& widget, Vector2 topLeft, Vector2 extent) const;
    void MovePivot(Widget& widget, Vector2 to) const;

    Inactive inactive;
};
