#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/ui/icons.h"
#include "content/ui/theme.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"

enum class Line : int;

namespace ui {

/// A line of the language table, which follows the language, or a fixed text. Build a label that code will write to
/// with a fixed text: one with a line is relabelled when it is first shown.
struct Words {
    Words(Line tableLine) : line(static_cast<int>(tableLine)) {}
    Words(const char* fixed) : text(fixed) {}
    Words(std::string fixed) : text(std::move(fixed)) {}

    int line = -1;
    std::string text;
};

// Places in the parent, for `Node::At`.
constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vector2 kMidLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMidRight{1, 0.5f};
constexpr Vector2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// A handle on a widget that is being built. Some methods add a child and return the child; the others change this
/// widget and return it again, so calls chain.
///
/// It converts to a `Ref` of its object, or of any component on or below it, and throws when there is none:
///     menu.score = row.Text("0").Bold();          // Ref<Label>
///     menu.timeDD = panel.Field(Line::Time).Dropdown({"5", "10"});
///
/// Sizes are automatic unless given: a child fills the breadth of a row or column and is as long as its content.
class Node {
public:
    using Action = std::function<void()>;

    /// Gives the object a widget if it has none.
    Node(SceneObject& subject);

    SceneObject& Object() const { return *object; }
    ::Widget& Widget() const { return *widget; }
    template <class T>
    T& Get() const {
        return *object->GetInChildren<T>(Inactive::Include);
    }
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            return Get<T>();
        }
    }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object->Add<T>(std::forward<Args>(args)...);
    }
    /// The widget at "Child/Grandchild".
    Node operator[](std::string_view path) const { return *object->Find(path); }

    // Adding containers

    /// An invisible widget.
    Node Group(std::string name) const;
    /// An invisible widget that covers this one.
    Node Layer(std::string name) const { return Group(std::move(name)).Stretch(); }
    Node AddRow(std::string name = "Row", float gap = kGap) const { return Group(std::move(name)).Row(gap); }
    Node AddColumn(std::string name = "Column", float gap = kGap) const { return Group(std::move(name)).Column(gap); }
    Node AddGrid(std::string name, Vector2 cell, float gap = kGap) const;
    /// A lighter, padded column inside a panel.
    Node Card(std::string name = "Card") const;
    /// Returns the column "Content" inside a scroll view `name`, which is `height` tall or else takes the room left.
    Node Scroll(std::string name, float height = 0, float gap = kGap) const;
    /// A row with the label "Title" over a line. What is added to it goes to the right.
    Node Header(Words title) const;
    /// A row with a caption on the left. What is added to it shares the rest.
    Node Field(Words caption) const;

    // Adding texts, each named "Text"

    /// One line that shrinks to fit.
    Node Text(Words words) const;
    /// Wraps.
    Node Paragraph(Words words) const;
    Node Heading(Words words) const;
    /// Small and muted.
    Node Caption(Words words) const;
    /// Bold with a dark rim, for use over the world.
    Node HudText(Words words, float fontSize = kBodySize) const;

    // Adding pictures

    /// Named "Icon".
    Node Icon(ui::Icon icon, float side = 24) const;
    /// Named "Image"; shown whole in its widget.
    Node Image(Sprite sprite = {}) const;
    /// A plain box.
    Node Fill(std::string name, Color color, float cornerRadius = 0) const;
    /// Returns the picture `name`, whose `fillAmount` is the bar, inside a dark track `name` + "Track" of `size`.
    Node Bar(std::string name, Color color, Vector2 size = {0, 8}) const;
    /// A thin line across a row or column.
    Node Divider() const;
    /// Empty room along a row or column: `length`, or else all that is left.
    Node Spacer(float length = 0) const;
    /// A key cap and what the key does. Hidden on phones.
    Node KeyHint(Key key, Words words = "") const;

    // Adding controls. A button's label is its child "Text", and its icon the child "Icon".

    Node Button(Words words, Action action = {}) const;
    template <class Owner, class Method>
    Node Button(Words words, Owner&& owner, Method method) const {
        return Button(std::move(words)).OnClick(owner, method);
    }
    /// A dark button for a row of tabs. The chosen one is given `kAccent`, the others `kWell`.
    Node Tab(Words words) const;
    /// A square button with only an icon.
    Node IconButton(ui::Icon icon, float side = kControlHeight) const;
    /// A translucent disc with an icon, for the match screen.
    Node RoundButton(ui::Icon icon, float diameter) const;
    /// A button with nothing in it yet: a list entry or a tile. Give it a flow and children.
    Node Tile(std::string name) const;
    /// Its options may mix lines and fixed texts.
    Node Dropdown(const std::vector<Words>& options, int startIndex = 0) const;
    Node Toggle(Words words) const;
    Node Slider(float min = 0, float max = 1, bool wholeNumbers = false) const;
    /// With the labels "Text" and "Placeholder" as children.
    Node Input(Words placeholder = "") const;

    // Placing. `At` and `Stretch` take a widget out of its parent's flow.

    /// Puts this widget's own corner or edge `place` on the same one of the parent, moved by `offset` (y up).
    Node At(Vector2 place, Vector2 offset = {}) const;
    Node Centered() const { return At(kCenter); }
    /// Covers the parent, but for `inset` on each side.
    Node Stretch(float inset = 0) const;
    Node Pivot(Vector2 pivot) const;
    Node Size(float width, float height) const;
    Node Width(float width) const;
    Node Height(float height) const;
    /// Takes a share of the room left along the parent's flow.
    Node Grow(float share = 1) const;

    // The flow of its children. `Row` and `Column` go at the end of the chain that made the widget.

    Node Row(float gap = kGap) &&;
    Node Column(float gap = kGap) &&;
    Node Pad(float all) const { return Pad(all, all); }
    Node Pad(float horizontal, float vertical) const;
    /// Of the children in a flow, and of a label's text.
    Node Aligned(Align x, Align y = Align::Center) const;
    Node Clipped() const;

    // Looks

    Node Named(std::string name) const;
    Node Hidden() const;
    /// The colour of its own label or picture.
    Node Tint(Color color) const;
    /// Gives a container a box behind its children.
    Node Background(Color color, float cornerRadius = kCornerRadius) const;
    Node Border(Color color, float width = 1) const;
    /// Adds a `CanvasGroup`.
    Node Fadable(float alpha = 1) const;
    /// Of the first label on or below it, as is `Bold`.
    Node FontSize(float size) const;
    Node Bold() const;
    /// Makes a button the orange one of its window.
    Node Primary() const { return Tint(kAccent); }
    /// Puts an icon before a button's label.
    Node WithIcon(ui::Icon icon) const;
    /// Shows a key cap on a button, on the desktop.
    Node Hint(Key key) const;
    /// Shows the key and lets it click the button.
    Node Hotkey(Key key) const;

    // Binding. An owner is a component or a `Ref` of one; the binding goes with it.

    Node OnClick(Action action) const;
    /// Calls `(owner.*method)(args...)`.
    template <class Owner, class Method, class... Args>
    Node OnClick(Owner&& owner, Method method, Args... args) const {
        return OnClick([target = Target(owner), method, args...] {
            if (target) ((*target).*method)(args...);
        });
    }
    /// When a finger or the mouse goes down on it, and when that lets go.
    Node OnPress(Action down, Action up = {}) const;
    /// When a dropdown, slider or toggle changes, or the editing of an input ends.
    Node OnChange(Action action) const;
    template <class Owner, class Method, class... Args>
    Node OnChange(Owner&& owner, Method method, Args... args) const {
        return OnChange([target = Target(owner), method, args...] {
            if (target) ((*target).*method)(args...);
        });
    }

private:
    template <class T>
    static Ref<T> Target(const Ref<T>& owner) {
        return owner;
    }
    template <std::derived_from<Trackable> T>
    static Ref<T> Target(T& owner) {
        return owner;
    }

    SceneObject* object;
    ::Widget* widget;
};

/// Makes the object a canvas that covers the screen.
Node MakeCanvas(SceneObject& object, int sortingOrder = 0);

/// A dark, padded box that keeps the pointer from what lies behind it.
Node Panel(Node parent, std::string name);

/// A window: `root` covers and dims the screen and starts hidden, `body` is its panel, a column below `header`.
struct Modal {
    Node root;
    /// The row with the title; what is added goes to its right.
    Node header;
    Node body;
};
/// A `height` of 0 fits the content. The title is the label "Title" of the header.
Modal Dialog(Node parent, std::string name, Words title, float width = 460, float height = 0);

}  // namespace ui
