// The controls that a `Node` can add, and their bindings.

#include "content/ui/ui.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "frontend/language_switch.h"

namespace ui {
namespace {

constexpr float kTextInset = 12;
// Part of a button's side that its icon takes: a side of 40 gives an icon of 21.6.
constexpr float kIconShare = 0.54f;
constexpr float kLooseControlWidth = 220;

/// A control that has no width of its own: it shares a row, fills a column, and stands alone at a fixed width.
Node Fitted(Node control, const ::Widget& parent) {
    // A parent without a flow lays nothing out, so the control needs both measures itself.
    if (parent.flow == ::Widget::Flow::None) return control.Size(kLooseControlWidth, kControlHeight);
    const bool rowHasHeight = parent.flow == ::Widget::Flow::Row && parent.size.y > 0;
    // In a row with a height, 0 leaves the control's height to the row. A row shares its width
    // through growth, while in a column the control keeps the standard height and does not grow
    // along it.
    return control.Height(rowHasHeight ? 0 : kControlHeight).Grow(parent.flow == ::Widget::Flow::Row ? 1 : 0);
}

}  // namespace

Node Node::Tile(std::string name) const {
    const Node tile = Fill(std::move(name), kFaint, kCornerRadius);
    // The leading colons name the engine's component; inside `Node` the plain name would mean the
    // builder method.
    tile.Add<::Button>();
    return tile;
}

Node Node::Button(Words words, Action action) const {
    const Node button = Tile("Button").Height(kControlHeight).Pad(16, 0).Row(8).Aligned(Align::Center);
    button.Text(std::move(words)).Bold().Aligned(Align::Center);
    // Without an action no listener is added, so an empty function is never called. Tabs come this
    // way and get their listener later.
    return action ? button.OnClick(std::move(action)) : button;
}

Node Node::Tab(Words words) const { return Button(std::move(words)).Named("Tab").Tint(kWell); }

Node Node::IconButton(ui::Icon icon, float side) const {
    const Node button = Tile("Button").Size(side, side);
    button.Icon(icon, side * kIconShare).Centered();
    return button;
}

Node Node::RoundButton(ui::Icon icon, float diameter) const {
    // A corner radius of half the side turns the square into a circle.
    return IconButton(icon, diameter).Background({0, 0, 0, 0.38f}, diameter / 2).Border({1, 1, 1, 0.45f}, 1.5f);
}

Node Node::Dropdown(const std::vector<Words>& options, int startIndex) const {
    const Node node = Fitted(AddRow("Dropdown", 6), *widget).Background(kWell).Border(kEdge);
    node.Pad(kTextInset, 0).Aligned(Align::Start);
    auto& dropdown = node.Add<::Dropdown>();
    dropdown.caption = node.Text("").FontSize(17).Grow();
    node.Icon(Icon::Down, 16).Tint(kAccent);
    dropdown.listStyle = {.background = Color::Hex(0x1B1F25),
                          .border = {1, 1, 1, 0.22f},
                          .text = kText,
                          .chosen = kAccent,
                          .hovered = kFaint,
                          .rowHeight = 34};

    std::vector<int> lines;
    for (const Words& option : options) {
        // One entry per option, negative for literal text, so the positions match those in the
        // options list.
        lines.push_back(option.line);
        dropdown.options.push_back(option.line < 0 ? option.text : TextOf(static_cast<Line>(option.line)));
    }
    // The switch is needed as soon as one option comes from the language table. It gets all the
    // entries, so each line keeps its option's position.
    if (std::ranges::any_of(lines, [](int line) { return line >= 0; })) node.Add<LanguageSwitch>().textIndex = lines;
    // Must follow the filling of the options, which the index refers to. Choosing the start value
    // is not a change by the player, so no listener should hear of it.
    dropdown.SetValueSilently(startIndex);
    return node;
}

Node Node::Toggle(Words words) const {
    const Node node = AddRow("Toggle").Height(30).Aligned(Align::Start);
    const Node box = node.Fill("Box", kWell, kCornerRadius).Size(24, 24).Border({1, 1, 1, 0.3f});
    // The component sits on the row and not on the box; the box only holds the check mark that it
    // shows or hides.
    node.Add<::Toggle>().mark = box.Icon(Icon::Check, 18).Tint(kAccent).Centered();
    node.Text(std::move(words)).FontSize(17);
    return node;
}

Node Node::Slider(float min, float max, bool wholeNumbers) const {
    constexpr float kHandleSide = 20;
    const Node node = Fitted(AddRow("Slider"), *widget).Aligned(Align::Start);
    auto& slider = node.Add<::Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    slider.wholeNumbers = wholeNumbers;
    // The handle is 20 wide and centred on its point, so 10 of padding at both ends keeps it
    // inside the control at the minimum and maximum.
    const Node track = node.Pad(kHandleSide / 2, 0).Fill("Track", kFaint, 3).Height(6).Grow();
    slider.fill = track.Fill("Fill", kAccent, 3).Stretch();
    slider.handle = track.Fill("Handle", kText, kHandleSide).Size(kHandleSide, kHandleSide).Centered();
    return node;
}

Node Node::Input(Words placeholder) const {
    const Node node = Fitted(Group("Input"), *widget).Background(kWell).Border(kEdge);
    const auto inside = [](Node label) {
        // On a stretched label the width is a difference from the parent's: -24 leaves 12 free on
        // either side.
        label.Stretch().Widget().size.x = -2 * kTextInset;
        return label;
    };
    auto& field = node.Add<InputField>();
    field.label = inside(node.Text(""));
    // The caret is placed by the full size.
    field.label->minFontSize = kBodySize;
    // Placeholder and typed text get the same inset, so they start at the same place.
    field.placeholder = inside(node.Text(std::move(placeholder)).Named("Placeholder").Tint(kMutedText));
    return node;
}

Node Node::WithIcon(ui::Icon icon) const {
    // A new icon is added as the last child; index 0 moves it ahead of the button's text.
    Icon(icon, 20).Object().SetSiblingIndex(0);
    return *this;
}

Node Node::Hint(Key key) const {
    const Node hint = KeyHint(key);
    // In a row the hint simply takes the next place. Elsewhere it is pinned with its centre on the
    // bottom edge, half of it hanging below.
    if (widget->flow != ::Widget::Flow::Row) hint.At(kBottom).Pivot(kCenter);
    return *this;
}

Node Node::Hotkey(Key key) const {
    // The node must already carry a button, as must one given to `OnClick`.
    Get<::Button>().hotkey = key;
    return Hint(key);
}

Node Node::OnClick(Action action) const {
    // Adds to the listeners already there and does not replace them.
    Get<::Button>().clicked.Add(std::move(action));
    return *this;
}

Node Node::OnPress(Action down, Action up) const {
    const auto existing = object->Get<Control>();
    // A button or another control on the object is reused, so that one object does not get two
    // controls for the same pointer.
    Control& control = existing ? *existing : Add<Control>();
    // Either action may be empty and is then skipped. The pointer's position is dropped, since the
    // actions take no arguments.
    if (down) control.pressed.Add([down = std::move(down)](Vector2) { down(); });
    if (up) control.released.Add([up = std::move(up)](Vector2) { up(); });
    return *this;
}

Node Node::OnChange(Action action) const {
    const SceneObject& holder = Get<Control>().Object();
    // The controls report different values, or none, so the listener accepts any arguments and
    // ignores them. The action has to ask the control for its new value.
    const auto listener = [action = std::move(action)](auto...) { action(); };
    if (const auto dropdown = holder.Get<::Dropdown>()) {
        dropdown->changed.Add(listener);
    } else if (const auto slider = holder.Get<::Slider>()) {
        slider->changed.Add(listener);
    } else if (const auto toggle = holder.Get<::Toggle>()) {
        toggle->changed.Add(listener);
    } else {
        // What is none of the three above must be an input field. It reports when editing ends,
        // not at each letter.
        holder.Get<InputField>()->editEnded.Add(listener);
    }
    return *this;
}

}  // namespace ui
