/*
 * Turns the mouse, touches and keys of a frame into presses, drags, clicks, hovering and wheel
 * turns on controls. Each held finger or mouse button is a `Press` in one shared list: `Begin`
 * adds it, `Move` follows it and may pass it to a control above, and `End` takes it out and
 * decides on a click. `Begin` and a takeover in `Move` raise a control's `holders` and `Release`
 * lowers it, so a press must give up its control through `Release`. `HitTree` finds the control,
 * with later canvases and children asked first.
 */
#include "engine/ui/pointers.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"

struct Pointers::Press {
    std::int64_t id;
    Vector2 start, last;
    Ref<Control> control;
    /// Set instead of `control` for a press made while a list was open.
    Ref<Dropdown> list;
    // Set once a list has been scrolled or another control has taken the press over; either way it
    // ends without a click.
    bool dragging = false;
};

namespace {

constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();
/// In units.
constexpr float kDragThreshold = 10;
constexpr float kRowsPerNotch = 2;

Ref<Control> hoveredControl;

Pointers::Hit HitTree(SceneObject& object, Vector2 pixels) {
    const auto group = object.Get<CanvasGroup>();
    // Such a group hides its whole branch from the pointer.
    if (group && (group->alpha <= 0 || !group->blocksPointer)) return {};
    const auto widget = object.Get<Widget>();
    const bool inside = widget && widget->LocalRect().Contains(object.PointToLocal({pixels, 0}));
    // Without clipping, children that reach beyond their parent can still be hit.
    if (widget && widget->clipsChildren && !inside) return {};

    auto control = object.Get<Control>();
    if (control && !control->Enabled()) control = {};
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (!object.Child(i).ActiveSelf()) continue;
        const Pointers::Hit hit = HitTree(object.Child(i), pixels);
        // A child without a control of its own gives the hit to the nearest enabled one above, as
        // a label does in a button.
        if (hit.blocked) return {true, hit.control ? hit.control : control};
    }
    if (!inside) return {};
    const auto graphic = object.Get<Graphic>();
    return {control || (graphic && graphic->Enabled() && graphic->blocksPointer), control};
}

Ref<Control> ControlAbove(const Control& control) {
    const auto parent = control.Object().Parent();
    return parent ? parent->GetInParent<Control>() : Ref<Control>();
}

/// Whether a click on the middle of the button would reach it, and not a window that lies over it.
bool WithinReach(Button& button) {
    const auto widget = button.Object().Get<Widget>();
    if (!widget) return true;
    const Ref<Control> hit = Pointers::At(widget->ScreenRect().Center()).control;
    return hit && hit->Object().IsBelow(button.Object());
}

/// The topmost usable button whose key went down, where a click could reach it.
Ref<Button> ButtonOfHotkey() {
    const auto canvases = Canvas::All();
    for (const auto& canvas : std::views::reverse(canvases)) {
        const auto buttons = canvas->Object().GetAllInChildren<Button>();
        for (const auto& button : std::views::reverse(buttons)) {
            if (button->hotkey != Key::None && Input::Pressed(button->hotkey) && button->IsUsable() &&
                WithinReach(*button))
                return button;
        }
    }
    return {};
}

bool AnyKeyPressed() {
    for (int key = 1; key < static_cast<int>(Key::MouseLeft); ++key) {
        if (Input::Pressed(static_cast<Key>(key))) return true;
    }
    return false;
}

}  // namespace

Pointers::Hit Pointers::At(Vector2 pixels) {
    const auto canvases = Canvas::All();
    for (const auto& canvas : std::views::reverse(canvases)) {
        canvas->LayOut();
        if (const Hit hit = HitTree(canvas->Object(), pixels); hit.blocked) return hit;
    }
    return {};
}

std::vector<Pointers::Press>& Pointers::Presses() {
    static std::vector<Press> presses;
    return presses;
}

void Pointers::JoinFrameLoop() { FrameLoop::EveryFrame(Phase::Widgets, Update); }

void Pointers::Update() {
    UpdateKeys();
    UpdateMouse();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) Begin(touch.finger, touch.position);
        if (touch.phase == TouchPhase::Ended) End(touch.finger, touch.position);
        // Looked up only now, as `Begin` and `End` change the list; a touch that has just ended is
        // no longer found.
        const auto press = std::ranges::find(Presses(), touch.finger, &Press::id);
        if (press != Presses().end()) Move(*press, touch.position);
    }
    for (Press& press : Presses()) {
        // The press stays listed without a control until its finger or button is let go.
        if (press.control && !press.control->IsLive()) Release(press);
    }
}

void Pointers::UpdateKeys() {
    // A focused field takes the keys, so neither Escape nor a hotkey acts here.
    if (InputField::Focused()) return InputField::TakeTyping();
    if (!AnyKeyPressed()) return;
    if (Input::Pressed(Key::Escape)) Dropdown::Close();
    if (const auto button = ButtonOfHotkey()) button->Click();
}

void Pointers::UpdateMouse() {
    const Vector2 point = Input::MousePosition();
    // A captured mouse starts nothing new, but a press already made still moves and ends.
    const bool free = !Input::MouseCaptured();
    if (free && Input::Pressed(Key::MouseLeft)) Begin(kMouse, point);
    if (const auto press = std::ranges::find(Presses(), kMouse, &Press::id); press != Presses().end()) {
        Move(*press, point);
        if (!Input::Held(Key::MouseLeft)) End(kMouse, point);
    }

    if (free && Input::Scroll() != 0) {
        if (const auto list = Dropdown::Open()) {
            list->ScrollList(-Input::Scroll() * kRowsPerNotch);
        } else {
            auto control = At(point).control;
            while (control && !control->OnWheel(Input::Scroll())) control = ControlAbove(*control);
        }
    }

    // Taken off before the new one is set, so that the control left behind does not stay marked.
    if (hoveredControl) hoveredControl->hovered = false;
    const bool hovers = free && Application::hasWindow && !Application::IsPhone() && !Dropdown::Open();
    hoveredControl = hovers ? At(point).control : Ref<Control>();
    if (hoveredControl) hoveredControl->hovered = true;
}

void Pointers::Begin(std::int64_t id, Vector2 point) {
    // A press whose end was never reported.
    End(id, Vector2(-1));
    Press press{id, point, point};
    press.list = Dropdown::Open();
    if (!press.list) {
        Ref<Control> control = At(point).control;
        if (const auto field = InputField::Focused(); field && field.Get() != control.Get()) field->Blur();
        // A disabled entry of a list still scrolls the list.
        while (control && !control->IsUsable()) {
            control = ControlAbove(*control);
            // Any other control above is not pressed in its place, so a disabled button in a plain
            // panel swallows the press.
            if (control && !control->TakesDragOver()) control = {};
        }
        press.control = control;
    }
    Presses().push_back(press);
    if (!press.control) return;
    ++press.control->holders;
    press.control->OnPress(point);
    press.control->pressed.Raise(point);
}

void Pointers::Move(Press& press, Vector2 point) {
    const Vector2 moved = point - std::exchange(press.last, point);
    if (moved == Vector2(0)) return;
    // The threshold is in units: at a canvas scale of 2 it is 20 pixels.
    const bool far = Distance(point, press.start) > kDragThreshold * Canvas::Scale();
    if (press.list) {
        press.dragging |= far;
        if (press.dragging) press.list->ScrollList(moved.y / (press.list->listStyle.rowHeight * Canvas::Scale()));
        return;
    }
    // A control that does not keep its drag loses it to the nearest one above that accepts drags,
    // for example a list entry to its scroll view. The taker is told the place where the press
    // began.
    if (far && !press.dragging && press.control && !press.control->KeepsDrag()) {
        auto taker = ControlAbove(*press.control);
        while (taker && !taker->TakesDragOver()) taker = ControlAbove(*taker);
        if (taker) {
            Release(press);
            press.control = taker;
            press.dragging = true;
            ++taker->holders;
            taker->OnPress(press.start);
        }
    }
    if (!press.control) return;
    press.control->OnDrag(point, moved);
    press.control->dragged.Raise(point);
}

void Pointers::End(std::int64_t id, Vector2 point) {
    const auto found = std::ranges::find(Presses(), id, &Press::id);
    if (found == Presses().end()) return;
    // Copied and taken off the list before any handler runs, so that a handler finds the list
    // without it.
    Press press = *found;
    Presses().erase(found);
    if (press.list && !press.dragging && press.list == Dropdown::Open()) press.list->ClickList(point);

    const Ref<Control> control = press.control;
    // Worked out before `Release`, which empties `press.control`. The pointer must still be over
    // the same control.
    const bool clicks = control && !press.dragging && control->IsUsable() && At(point).control == control;
    Release(press);
    // Tested again, since a handler of `released` may have removed the control.
    if (clicks && control) control->OnClick(point);
}

void Pointers::Release(Press& press) {
    // The exchange makes a second call do nothing, so `holders` is lowered once per rise.
    const Ref<Control> control = std::exchange(press.control, {});
    if (!control) return;
    --control->holders;
    control->released.Raise(press.last);
}
