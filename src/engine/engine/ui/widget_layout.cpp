/*
 * Sizes and places a tree of widgets. Natural sizes are measured from the content upwards, widths
 * before heights, because a height can depend on the width. Arranging then goes down the tree: a
 * widget gets its extent, its control refreshes, and its children are placed by its flow or by
 * their anchors. Measuring and arranging a row share the same width calculation, so a row's height
 * is measured at the widths its children will get.
 */
#include "engine/ui/widget_layout.h"

#include <numeric>

#include "engine/ui/control.h"

namespace {

using Flow = Widget::Flow;

float ShareOf(Align align) { return static_cast<float>(align) / 2; }
float Gaps(const Widget& parent, std::size_t count) { return count > 0 ? parent.spacing * float(count - 1) : 0; }
float Sum(const std::vector<float>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.0f); }
float InnerWidth(const Widget& widget, float width) { return width - widget.padding.left - widget.padding.right; }
float Across(float size, float room) { return size > 0 ? size : room; }

int GridColumns(const Widget& grid, float room) {
    constexpr float kTolerance = 0.01f;
    // A row of n cells has n - 1 gaps, hence the spacing added to the room: a room of 320 with
    // cells of 100 and a spacing of 10 gives 330 / 110 = 3. The tolerance keeps a rounding error
    // from losing the last column.
    return std::max(1, FloorToInt((room + grid.spacing) / (grid.cellSize.x + grid.spacing) + kTolerance));
}

/// Shares what the others leave of `room` among the children that grow.
void Grow(const std::vector<Widget*>& children, std::vector<float>& lengths, float room) {
    float shares = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A growing child gives up its natural length, so that it does not count as room already
        // taken.
        if (children[i]->grow > 0) lengths[i] = 0;
        shares += children[i]->grow;
    }
    const float left = std::max(0.0f, room - Sum(lengths));
    for (std::size_t i = 0; i < children.size(); ++i) {
        // With 200 left, children that grow by 1 and 3 get 50 and 150.
        if (children[i]->grow > 0) lengths[i] = left * children[i]->grow / shares;
    }
}

}  // namespace

// Hidden children, floating ones and objects without a widget take no room in a flow.
WidgetLayout::Widgets WidgetLayout::FlowingChildren(const Widget& parent) const {
    Widgets children;
    for (int i = 0; i < parent.Object().ChildCount(); ++i) {
        const SceneObject& child = parent.Object().Child(i);
        Widget* widget = child.ActiveSelf() ? child.Get<Widget>().Get() : nullptr;
        if (widget != nullptr && !widget->floats) children.push_back(widget);
    }
    return children;
}

float WidgetLayout::NaturalWidth(Widget& widget) const {
    if (widget.size.x > 0) return widget.size.x;
    if (widget.flow == Flow::None) {
        const auto graphic = widget.Object().Get<Graphic>();
        return graphic ? graphic->ContentWidth() : 0;
    }
    const Widgets children = FlowingChildren(widget);
    float width = widget.flow == Flow::Column ? 0 : Gaps(widget, children.size());
    for (Widget* child : children) {
        const float own = widget.flow == Flow::Grid ? widget.cellSize.x : NaturalWidth(*child);
        width = widget.flow == Flow::Column ? std::max(width, own) : width + own;
    }
    return width + widget.padding.left + widget.padding.right;
}

float WidgetLayout::NaturalHeight(Widget& widget, float width) const {
    if (widget.size.y > 0) return widget.size.y;
    if (widget.flow == Flow::None) {
        const auto graphic = widget.Object().Get<Graphic>();
        return graphic ? graphic->ContentHeight(width) : 0;
    }
    const Widgets children = FlowingChildren(widget);
    const float room = InnerWidth(widget, width);
    float height = 0;
    if (widget.flow == Flow::Row) {
        const std::vector<float> widths = RowWidths(widget, children, room);
        for (std::size_t i = 0; i < children.size(); ++i)
            height = std::max(height, NaturalHeight(*children[i], widths[i]));
    } else if (widget.flow == Flow::Column) {
        height = Gaps(widget, children.size());
        for (Widget* child : children) height += NaturalHeight(*child, Across(child->size.x, room));
    } else {
        const auto columns = static_cast<std::size_t>(GridColumns(widget, room));
        const std::size_t rows = (children.size() + columns - 1) / columns;
        height = static_cast<float>(rows) * widget.cellSize.y + Gaps(widget, rows);
    }
    return height + widget.padding.top + widget.padding.bottom;
}

std::vector<float> WidgetLayout::RowWidths(const Widget& row, const Widgets& children, float room) const {
    room -= Gaps(row, children.size());
    std::vector<float> widths;
    for (Widget* child : children) widths.push_back(NaturalWidth(*child));
    Grow(children, widths, room);

    // In a row that is too full, the children of automatic width give way.
    float flexible = 0;
    for (std::size_t i = 0; i < children.size(); ++i) flexible += children[i]->size.x > 0 ? 0 : widths[i];
    // With a room of 100, a fixed 60 and automatic widths of 50 and 30, the excess is 40 of 80
    // flexible, so the two shrink by half to 25 and 15. If the fixed widths alone are too much,
    // the automatic ones end at 0 and the row still overflows.
    const float excess = Sum(widths) - room;
    for (std::size_t i = 0; excess > 0 && flexible > 0 && i < children.size(); ++i) {
        if (children[i]->size.x <= 0) widths[i] *= Clamp01(1 - excess / flexible);
    }
    return widths;
}

void WidgetLayout::Arrange(Widget& widget, Vector2 extent) const {
    widget.extent = extent;
    // Comes before the children are placed, since a refresh can change which of them are active,
    // as a toggle does with its mark.
    if (const auto control = widget.Object().Get<Control>()) control->Refresh();
    const Rect rect = widget.LocalRect();
    const Padding& padding = widget.padding;
    const Rect inner{rect.min + Vector2(padding.left, padding.bottom), rect.max - Vector2(padding.right, padding.top)};
    switch (widget.flow) {
        case Flow::None: break;
        case Flow::Row: ArrangeRow(widget, inner); break;
        case Flow::Column: ArrangeColumn(widget, inner); break;
        case Flow::Grid: ArrangeGrid(widget, inner); break;
    }
    ArrangeAnchored(widget.Object(), rect, widget.flow != Flow::None);
}

void WidgetLayout::ArrangeRow(const Widget& row, Rect inner) const {
    const Widgets children = FlowingChildren(row);
    const std::vector<float> widths = RowWidths(row, children, inner.Width());
    // What the children and gaps leave free goes before the first child by the alignment's share:
    // of 100 free, Center puts 50 there and End all of it.
    float x = inner.min.x + (inner.Width() - Sum(widths) - Gaps(row, children.size())) * ShareOf(row.alignX);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float height = Across(children[i]->size.y, inner.Height());
        Place(*children[i], {x, inner.max.y - (inner.Height() - height) * ShareOf(row.alignY)}, {widths[i], height});
        x += widths[i] + row.spacing;
    }
}

void WidgetLayout::ArrangeColumn(const Widget& column, Rect inner) const {
    const Widgets children = FlowingChildren(column);
    const float room = inner.Height() - Gaps(column, children.size());
    std::vector<float> heights;
    for (Widget* child : children) {
        heights.push_back(child->grow > 0 ? 0 : NaturalHeight(*child, Across(child->size.x, inner.Width())));
    }
    Grow(children, heights, room);
    float y = inner.max.y - (room - Sum(heights)) * ShareOf(column.alignY);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float width = Across(children[i]->size.x, inner.Width());
        Place(*children[i], {inner.min.x + (inner.Width() - width) * ShareOf(column.alignX), y}, {width, heights[i]});
        y -= heights[i] + column.spacing;
    }
}

void WidgetLayout::ArrangeGrid(const Widget& grid, Rect inner) const {
    // The cells widen to use the whole breadth.
    const int columns = GridColumns(grid, inner.Width());
    // An inner width of 340 with three columns and a spacing of 10 gives cells 320 / 3 wide, about
    // 106.7. The height stays as set.
    const Vector2 cell((inner.Width() - Gaps(grid, columns)) / static_cast<float>(columns), grid.cellSize.y);
    int index = 0;
    for (Widget* child : FlowingChildren(grid)) {
        // With three columns, index 4 gives (1, -1): second column, one row down, since y points
        // up.
        const Vector2 steps(index % columns, -(index / columns));
        Place(*child, Vector2(inner.min.x, inner.max.y) + steps * (cell + grid.spacing), cell);
        ++index;
    }
}

void WidgetLayout::ArrangeAnchored(SceneObject& parent, Rect rect, bool hasFlow) const {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        if (!child.ActiveSelf() && inactive == Inactive::Skip) continue;
        Widget* widget = child.Get<Widget>().Get();
        if (widget == nullptr) {
            // An object without a widget passes the rectangle on unchanged, so the widgets below
            // it are anchored to the nearest widget above, even inside a flow.
            ArrangeAnchored(child, rect, false);
            continue;
        }
        if (hasFlow && !widget->floats) continue;

        const Vector2 span = rect.Size() * (widget->anchorMax - widget->anchorMin);
        // The pivot picks the point between the two anchors: in a rectangle from 0 to 200 with
        // anchors 0 and 1, a pivot of 0.5 gives 100.
        const Vector2 anchor = rect.min + rect.Size() * widget->anchorMin + span * widget->pivot;
        // A position other than the recorded one was set by code, so it becomes the new offset and
        // outlives this layout. With the anchor at 100, a widget put at 120 and moved to 150 gets
        // an offset of 50, and later follows its anchor at that distance.
        if (const Vector2 now(child.LocalPosition()); now != widget->placed) widget->offset = now - anchor;
        MovePivot(*widget, anchor + widget->offset);

        const auto stretches = glm::notEqual(widget->anchorMin, widget->anchorMax);
        const float width = stretches.x ? span.x + widget->size.x : NaturalWidth(*widget);
        // A stretched size is added to the span, so a negative one leaves a margin: a span of 200
        // with a size of -20 gives 180.
        Arrange(*widget, {width, stretches.y ? span.y + widget->size.y : NaturalHeight(*widget, width)});
    }
}

void WidgetLayout::Place(Widget& widget, Vector2 topLeft, Vector2 extent) const {
    // Goes from the top left corner to the pivot: for an extent of 40 by 20 and a central pivot,
    // 20 right and 10 down.
    MovePivot(widget, topLeft + extent * (widget.pivot - Vector2(0, 1)));
    Arrange(widget, extent);
}

void WidgetLayout::MovePivot(Widget& widget, Vector2 to) const {
    // Must be recorded with every move made here, or the next anchored layout would take it for a
    // move by code.
    widget.placed = to;
    widget.Object().SetLocalPosition({to, 0});
}
