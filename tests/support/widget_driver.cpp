/*
 * Finds widgets by path, feeds events at their place on screen and steps frames until the input
 * layer has consumed them. Each action drains its own input before it returns, so a test can look
 * at the result at once.
 */
#include "support/widget_driver.h"

#include "engine/scene/scene.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/pointers.h"
#include "support/stepping.h"

ui::Node WidgetAt(std::string_view path) {
    const auto object = Scene::Find("/Canvas")->Find(path);
    if (!object) throw std::invalid_argument("No widget at " + std::string(path));
    return *object;
}

Vector2 CenterOf(ui::Node widget) { return widget.Widget().ScreenRect().Center(); }

const std::string& TextIn(ui::Node widget) { return widget.Get<Label>().text; }

void DrainInput() {
    do {
        StepFrame();
    } while (!InputFeed::Drained());
    // At least two frames pass here, even when nothing was queued.
    StepFrame();
}

void ClickOn(ui::Node widget) {
    const Control& control = widget.Get<Control>();
    const Vector2 point = CenterOf(control.Object());
    if (Pointers::At(point).control != &control) throw std::runtime_error("Out of reach: " + control.Object().Path());
    InputFeed::Click(point);
    DrainInput();
}

void Choose(ui::Node dropdown, int option) {
    ClickOn(dropdown);
    // The click has been drained by now, so the list is open and can be dereferenced. Going from
    // value 5 to option 1 scrolls by +2 notches, to option 9 by -2.
    const Dropdown& list = *Dropdown::Open();
    // The wheel moves the list by two rows a notch.
    InputFeed::Scroll(static_cast<float>(list.Value() - option) / 2);
    DrainInput();
    // The row's place is asked for only after the scroll has been drained, since scrolling moves
    // it.
    InputFeed::Click(list.RowRect(option).Center());
    DrainInput();
}

void TypeInto(ui::Node field, std::string text) {
    // The old text is cleared by a direct call, not by keys; the click then selects the field for
    // the typing.
    field.Get<InputField>().SetValue("");
    ClickOn(field);
    InputFeed::Type(std::move(text));
    DrainInput();
}

void TapKey(Key key) {
    InputFeed::Tap(key);
    DrainInput();
}
