/*
 * Keeps the chosen index within the options and runs the one list that can be open at a time. A
 * click opens the list scrolled close to the chosen row. Drawing, row lookup and clicks all start
 * from ListRect, in pixels, and from firstRow, so they agree on where a row lies.
 */
#include "engine/ui/dropdown.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"

namespace {

constexpr float kTextInset = 12;
constexpr float kGap = 2;
constexpr float kBarWidth = 4;

Ref<Dropdown> openDropdown;

}  // namespace

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    // Compared after clamping, so asking for 9 of three options while 2 is chosen raises nothing.
    if (value != before) changed.Raise(value);
}

void Dropdown::SetValueSilently(int index) {
    if (!options.empty()) value = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

// The options are public and can shrink after the choice was made, so the index is checked again.
std::string Dropdown::SelectedText() const { return value < std::ssize(options) ? options[value] : ""; }

std::string Dropdown::Shown(int index) const {
    if (index < 0 || index >= std::ssize(options)) return "";
    return shown ? shown(options[index]) : options[index];
}

void Dropdown::Refresh() {
    if (caption) caption->text = Shown(value);
}

Ref<Dropdown> Dropdown::Open() { return openDropdown; }

void Dropdown::Close() { openDropdown = {}; }

void Dropdown::OnClick(Vector2) {
    if (options.empty()) return;
    openDropdown = this;
    firstRow = 0;
    // With firstRow at 0 this sets the position outright. For 9.5 rows in view floor(4.75) = 4
    // rows go above the chosen one, so value 10 of 20 puts row 6 at the top.
    ScrollList(static_cast<float>(value) - std::floor(listStyle.mostRowsInView / 2));
}

void Dropdown::OnDisable() {
    // Hiding one dropdown must not close the list of another.
    if (openDropdown == this) Close();
}

Rect Dropdown::ListRect() const {
    const float scale = Canvas::Scale();
    const Vector2 low = Object().PointToWorld({LocalRect().min - Vector2(0, kGap), 0});
    const Vector2 high = Object().PointToWorld({LocalRect().max + Vector2(0, kGap), 0});
    Vector2 size(high.x - low.x,
                 std::min(float(options.size()), listStyle.mostRowsInView) * listStyle.rowHeight * scale);
    for (int i = 0; i < std::ssize(options); ++i) {
        size.x = std::max(size.x, (TextBlock(Shown(i), {}).Width() * listStyle.fontSize + 2 * kTextInset) * scale);
    }
    // Y points up. The list hangs below the control if it fits there, otherwise it stands on top:
    // with 100 pixels below and a list 304 high it starts at high.y.
    const Vector2 wanted(low.x, low.y >= size.y ? low.y - size.y : high.y);
    // The outer max wins, so a list larger than the screen starts at 0 instead of a negative
    // corner.
    const Vector2 corner = glm::max(glm::min(wanted, Screen::Size() - size), 0.0f);
    return {corner, corner + size};
}

Rect Dropdown::RowRect(int index) const { return RowIn(ListRect(), index); }

Rect Dropdown::RowIn(Rect list, int index) const {
    const float height = listStyle.rowHeight * Canvas::Scale();
    // firstRow may be a fraction: with 1.5, row 3 begins one and a half rows below the top edge.
    const float top = list.max.y - (static_cast<float>(index) - firstRow) * height;
    return {{list.min.x, top - height}, {list.max.x, top}};
}

void Dropdown::ScrollList(float rows) {
    firstRow = std::clamp(firstRow + rows, 0.0f, std::max(0.0f, float(options.size()) - listStyle.mostRowsInView));
}

void Dropdown::ClickList(Vector2 pixels) {
    // Closed before the choice is made, so handlers of changed already find no open list. A click
    // beside the list also ends here.
    Close();
    const Rect list = ListRect();
    if (!list.Contains(pixels)) return;
    // The inverse of RowIn: 70 pixels below the top, with rows of 32 and firstRow 1.5, give 1.5 +
    // 2.19 = 3.69 and so row 3.
    SetValue(FloorToInt(firstRow + (list.max.y - pixels.y) / (listStyle.rowHeight * Canvas::Scale())));
}

void Dropdown::DrawList(Painter painter) const {
    const float scale = Canvas::Scale();
    const Rect list = ListRect();
    painter.Box(list, listStyle.cornerRadius * scale, listStyle.background);
    painter.Border(list, listStyle.cornerRadius * scale, scale, listStyle.border);
    painter.ClipTo(list);
    for (int i = 0; i < std::ssize(options); ++i) {
        Rect row = RowIn(list, i);
        if (painter.IsOutOfView(row)) continue;
        // The intersection keeps a half visible row from lighting up when the mouse is beyond the
        // list's edge.
        if (row.Intersection(list).Contains(Input::MousePosition())) painter.Box(row, 0, listStyle.hovered);
        row.min.x += kTextInset * scale;
        painter.Text(row, TextBlock(Shown(i), {}),
                     {listStyle.fontSize * scale, i == value ? listStyle.chosen : listStyle.text});
    }
    const auto count = static_cast<float>(options.size());
    if (count <= listStyle.mostRowsInView) return;
    // Bar and offset are shares of the list's height. For 20 options and firstRow at its limit of
    // 10.5, the bar starts 10.5/20 down and is 9.5/20 long, so it ends at the bottom.
    const float top = list.max.y - list.Height() * firstRow / count;
    painter.Box(
        {{list.max.x - kBarWidth * scale, top - list.Height() * listStyle.mostRowsInView / count}, {list.max.x, top}},
        0, listStyle.chosen);
}
