#pragma once

#include "engine/ui/control.h"

/// Moves a taller child up and down behind its own widget, by wheel, drag or scroll bar.
class ScrollView : public Control {
public:
    /// A child that is anchored to the top edge.
    Ref<Widget> content;
    Color barColor{1, 1, 1, 0.3f};
    /// While the end is in view, it stays there as the content grows.
    bool followsEnd = false;

    /// Units from the top.
    float Scrolled() const { return scrolled; }
    void ScrollTo(float units);

    void Refresh() override;
    void DrawOver(Painter& painter, Rect rect) override;
    float Highlight() override { return 0; }

private:
    void OnPress(Vector2 point) override;
    void OnDrag(Vector2 point, Vector2 moved) override;
    bool OnWheel(float notches) override;
    bool KeepsDrag() const override { return true; }
    bool TakesDragOver() const override { return Range() > 0; }
    float Range() const;

    float scrolled = 0;
    bool atEnd = true;
    bool holdsBar = false;
};
