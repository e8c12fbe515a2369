// The containers, texts and pictures that a `Node` can add, and the windows made of them.

#include "content/ui/ui.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "frontend/language_switch.h"

namespace ui {
namespace {

// Kept free at the right of scrolled content, so that the bar does not cover it.
constexpr float kScrollBarRoom = 12;
constexpr float kFieldHeight = 38;
constexpr float kKeyCapSide = 22;
constexpr Color kTextRim{0, 0, 0, 0.7f};

}  // namespace

// The base of the other builders: it adds an empty child and wraps it, so further calls can be
// chained on the child.
Node Node::Group(std::string name) const { return object->AddChild(std::move(name)); }

Node Node::AddGrid(std::string name, Vector2 cell, float gap) const {
    const Node grid = Group(std::move(name));
    grid.widget->flow = ::Widget::Flow::Grid;
    grid.widget->cellSize = cell;
    grid.widget->spacing = gap;
    return grid;
}

Node Node::Card(std::string name) const { return AddColumn(std::move(name)).Background(kCard).Pad(14); }

Node Node::Scroll(std::string name, float height, float gap) const {
    // A height above 0 is fixed; 0 makes the view grow into the space its parent has left.
    const Node view = Group(std::move(name)).Height(height).Grow(height > 0 ? 0 : 1).Clipped();
    const Node content = view.AddColumn("Content", gap).At(kTop);
    // Ties the content's width to the view's, while its height stays free to exceed the view and
    // scroll.
    content.widget->anchorMin.x = 0;
    content.widget->anchorMax.x = 1;
    content.widget->padding.right = kScrollBarRoom;
    view.Add<ScrollView>().content = content;
    // The caller gets the content, not the view, so whatever it adds lands in the scrolled column.
    return content;
}

// Returns the row, to which the caller adds the control. The row has a height of its own, so
// `Fitted` leaves the control's height to it.
Node Node::Field(Words caption) const {
    const Node row = AddRow("Field").Height(kFieldHeight);
    const Node label = row.Paragraph(std::move(caption)).Named("Caption").FontSize(17).Grow(0.9f);
    // `Paragraph` aligns its text to the top, so the caption has to be centred again.
    label.Get<Label>().alignY = Align::Center;
    return row;
}

Node Node::Text(Words words) const {
    const Node node = Group("Text");
    Label& label = node.Add<Label>();
    label.fontSize = kBodySize;
    // The windows are made for screens down to 540 lines, on which a text that shrank further would be too small to
    // read.
    label.minFontSize = kSmallestSize;
    label.color = kText;
    // A negative line marks literal text; any other is looked up in the current language.
    label.text = words.line < 0 ? std::move(words.text) : TextOf(static_cast<Line>(words.line));
    // Keeps the line's number beside the label for a change of language. Literal text has no
    // number and gets no switch. The text may have been moved from above, but the number is still
    // intact.
    if (words.line >= 0) node.Add<LanguageSwitch>().textIndex = {words.line};
    return node;
}

Node Node::Paragraph(Words words) const {
    const Node node = Text(std::move(words));
    node.Get<Label>().wraps = true;
    node.Get<Label>().alignY = Align::Start;
    return node;
}

Node Node::Heading(Words words) const {
    const Node node = Text(std::move(words)).FontSize(kHeadingSize).Bold();
    node.Get<Label>().upperCase = true;
    node.Get<Label>().tracking = 0.04f;
    return node;
}

Node Node::Caption(Words words) const { return Text(std::move(words)).FontSize(kCaptionSize).Tint(kMutedText); }

Node Node::HudText(Words words, float fontSize) const {
    const Node node = Text(std::move(words)).FontSize(fontSize).Bold();
    node.Get<Label>().outline = kTextRim;
    return node;
}

Node Node::Icon(ui::Icon icon, float side) const {
    return Image(SpriteOf(icon)).Named("Icon").Size(side, side).Tint(kText);
}

Node Node::Image(Sprite sprite) const {
    const Node node = Group("Image");
    node.Add<Picture>().sprite = std::move(sprite);
    return node;
}

Node Node::Fill(std::string name, Color color, float cornerRadius) const {
    return Group(std::move(name)).Background(color, cornerRadius);
}

Node Node::Bar(std::string name, Color color, Vector2 size) const {
    constexpr float kRadius = 2;
    // Returns the inner fill, not the track, so the caller can size it to show a value. The track
    // is found under the name with "Track" added.
    return Fill(name + "Track", kWell, kRadius).Size(size.x, size.y).Fill(name, color, kRadius).Stretch();
}

Node Node::Divider() const {
    const Node line = Fill("Divider", kEdge);
    // The line runs across the parent's flow: upright between the items of a row, level otherwise.
    return widget->flow == ::Widget::Flow::Row ? line.Width(1) : line.Height(1);
}

// A positive length is a fixed gap; 0 takes up the free space and pushes the neighbours apart.
Node Node::Spacer(float length) const { return Group("Spacer").Size(length, length).Grow(length > 0 ? 0 : 1); }

Node Node::KeyHint(Key key, Words words) const {
    const Node hint = AddRow("KeyHint", 7).Aligned(Align::Start);
    const std::string name = Input::KeyLabel(key);
    const Node cap = hint.AddRow("Key").Background({0, 0, 0, 0.55f}).Border({1, 1, 1, 0.4f}).Height(kKeyCapSide);
    // One character gets a square cap and each further one adds 7.5: "E" is 22 wide, a five-letter
    // name 52.
    cap.Width(kKeyCapSide + 7.5f * static_cast<float>(name.size() - 1));
    cap.Text(name).Named("KeyName").FontSize(kSmallestSize).Bold().Grow().Aligned(Align::Center);
    if (words.line >= 0 || !words.text.empty()) hint.HudText(std::move(words), kCaptionSize);
    // A phone has no keys to press, but callers still get a valid node to chain on, only hidden.
    return Application::IsPhone() ? hint.Hidden() : hint;
}

Node MakeCanvas(SceneObject& object, int sortingOrder) {
    const Node node(object);
    node.Add<Canvas>().sortingOrder = sortingOrder;
    return node;
}

Node Panel(Node parent, std::string name) {
    const Node panel = parent.Fill(std::move(name), kPanel, kCornerRadius).Border(kEdge).Pad(kPanelPadding);
    // `Fill` has already given the node its picture through `Background`. Blocking the pointer
    // keeps clicks on the panel from reaching what lies behind it.
    panel.Get<Picture>().blocksPointer = true;
    return panel;
}

// The dialog starts hidden, and its owner shows it through the root. The dimmed root covers the
// parent's layer and blocks the pointer, so nothing behind it can be used meanwhile.
Modal Dialog(Node parent, std::string name, Words title, float width, float height) {
    const Node root = parent.Layer(std::move(name)).Hidden().Background(kDim, 0);
    root.Get<Picture>().blocksPointer = true;
    const Node body = Panel(root, "Panel").Background(kModalPanel).Centered().Size(width, height).Column(14);
    // The header is added here, so it stands above whatever the caller puts into the body.
    return {root, body.Header(std::move(title)), body};
}

Node Node::Header(Words title) const {
    const Node header = AddRow("Header", 12).Aligned(Align::Start);
    header.Fill("Mark", kAccent).Size(4, 22);
    header.Heading(std::move(title)).Named("Title").Grow();
    // Added to this node, not to the header, so the line lies beneath the title in a column.
    Divider();
    return header;
}

}  // namespace ui
