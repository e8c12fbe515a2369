// The methods of `Node` that place and style a widget.

#include "content/ui/ui.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace ui {

Node::Node(SceneObject& subject) : object(&subject), widget(subject.Get<::Widget>().Get()) {
    if (widget == nullptr) widget = &subject.Add<::Widget>();
}

// Both anchors and the pivot share one point, so the size is absolute. `kTopRight` with an offset
// of {-24, -24} sits 24 units in from that corner.
Node Node::At(Vector2 place, Vector2 offset) const {
    widget->floats = true;
    widget->anchorMin = widget->anchorMax = widget->pivot = place;
    widget->offset = offset;
    return *this;
}

Node Node::Stretch(float inset) const {
    // Comes first, since it would overwrite the anchors set next. With those on opposite corners,
    // the size is added to the parent's: an inset of 10 gives -20, which is 10 off each side.
    At(kCenter);
    widget->anchorMin = kBottomLeft;
    widget->anchorMax = kTopRight;
    return Size(-2 * inset, -2 * inset);
}

Node Node::Pivot(Vector2 pivot) const {
    widget->pivot = pivot;
    return *this;
}

Node Node::Size(float width, float height) const { return Width(width).Height(height); }

Node Node::Width(float width) const {
    widget->size.x = width;
    const auto parent = object->Parent() ? object->Parent()->Get<::Widget>() : Ref<::Widget>();
    // A fixed width in a row gives up its share of the spare room, so `Grow` must follow `Width`
    // to have effect. Zero and the negative widths from `Stretch` leave the share alone.
    if (width > 0 && parent && parent->flow == ::Widget::Flow::Row) widget->grow = 0;
    return *this;
}

Node Node::Height(float height) const {
    widget->size.y = height;
    return *this;
}

Node Node::Grow(float share) const {
    widget->grow = share;
    return *this;
}

Node Node::Row(float gap) && {
    widget->flow = ::Widget::Flow::Row;
    widget->alignY = Align::Center;
    widget->spacing = gap;
    return *this;
}

Node Node::Column(float gap) && {
    widget->flow = ::Widget::Flow::Column;
    widget->spacing = gap;
    return *this;
}

Node Node::Pad(float horizontal, float vertical) const {
    widget->padding = {.left = horizontal, .right = horizontal, .top = vertical, .bottom = vertical};
    return *this;
}

Node Node::Aligned(Align x, Align y) const {
    widget->alignX = x;
    widget->alignY = y;
    // Only a label on this very object is aligned; labels of children keep their own setting.
    if (const auto label = object->Get<Label>()) {
        label->alignX = x;
        label->alignY = y;
    }
    return *this;
}

Node Node::Clipped() const {
    widget->clipsChildren = true;
    return *this;
}

Node Node::Named(std::string name) const {
    object->name = std::move(name);
    return *this;
}

Node Node::Hidden() const {
    object->SetActive(false);
    return *this;
}

Node Node::Tint(Color color) const {
    object->Get<Graphic>()->color = color;
    return *this;
}

Node Node::Background(Color color, float cornerRadius) const {
    const auto existing = object->Get<Picture>();
    // An existing picture is restyled, so a second call replaces the first box.
    Picture& picture = existing ? *existing : Add<Picture>();
    picture.color = color;
    picture.cornerRadius = cornerRadius;
    return *this;
}

Node Node::Border(Color color, float width) const {
    // `Get` also searches the children, so without a picture here the border could land on a
    // child's.
    if (!object->Get<Picture>()) Background(kClear);
    Get<Picture>().borderColor = color;
    Get<Picture>().borderWidth = width;
    return *this;
}

Node Node::Fadable(float alpha) const {
    Add<CanvasGroup>().alpha = alpha;
    return *this;
}

Node Node::FontSize(float size) const {
    Get<Label>().fontSize = size;
    return *this;
}

Node Node::Bold() const {
    Get<Label>().bold = true;
    return *this;
}

}  // namespace ui
