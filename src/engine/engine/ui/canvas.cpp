/*
 * Draws the enabled canvases from the lowest sorting order up, laying each one out just before its
 * tree is walked. The walk hands a copy of the painter down to each child, so dimming gathers on
 * the way down. The open dropdown list follows after all canvases and so covers them.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointers.h"
#include "engine/ui/widget_layout.h"

namespace {

constexpr float kDisabledAlpha = 0.4f;

std::vector<Ref<Canvas>> enabledCanvases;

// Alpha multiplies down the tree: a disabled control in a group of alpha 0.5 is drawn with 0.5 *
// 0.4 = 0.2, and so are its children.
void DrawTree(SceneObject& object, Painter painter) {
    if (const auto group = object.Get<CanvasGroup>()) painter.alpha *= Clamp01(group->alpha);
    if (painter.alpha <= 0) return;
    const auto widget = object.Get<Widget>();
    const auto control = widget ? object.Get<Control>() : Ref<Control>();
    if (widget) {
        if (control && !control->interactable) painter.alpha *= kDisabledAlpha;
        painter.highlight = control ? control->Highlight() : 0;
        painter.UseSpaceOf(object);
        const auto graphic = object.Get<Graphic>();
        if (graphic && graphic->Enabled() && !painter.IsOutOfView(widget->LocalRect())) {
            graphic->Draw(painter, widget->LocalRect());
        }
        if (widget->clipsChildren) painter.ClipTo(widget->LocalRect());
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).ActiveSelf()) DrawTree(object.Child(i), painter);
    }
    // A control is looked up only where there is a widget, so the widget needs no check here.
    if (control) control->DrawOver(painter, widget->LocalRect());
}

}  // namespace

// The smaller ratio lets the whole design area fit: 1920 by 1200 pixels give min(1.5, 1.67) = 1.5.
// The lower bound of one pixel keeps the scale above zero, since LayOut divides by it.
float Canvas::Scale() {
    const Vector2 scale = glm::max(Screen::Size(), 1.0f) / kDesignSize;
    return std::min(scale.x, scale.y);
}

std::vector<Ref<Canvas>> Canvas::All() {
    auto all = enabledCanvases;
    // Stable, so canvases of equal order stay in the order in which they were enabled.
    std::ranges::stable_sort(all, {}, [](const Ref<Canvas>& canvas) { return canvas->sortingOrder; });
    return all;
}

void Canvas::DrawAll(Overlay& overlay) {
    Painter painter(overlay);
    for (const auto& canvas : All()) {
        canvas->LayOut();
        DrawTree(canvas->Object(), painter);
    }
    if (const auto dropdown = Dropdown::Open()) dropdown->DrawList(painter);
    overlay.SetClip(std::nullopt);
}

void Canvas::LayOut(Inactive inactive) {
    FitScreen();
    const auto widget = Object().Get<Widget>();
    WidgetLayout(inactive).Arrange(widget ? *widget : Object().Add<Widget>(), Screen::Size() / Scale());
}

void Canvas::FitScreen() {
    Object().SetPose({Screen::Size() * 0.5f, 0}, kNoRotation);
    Object().SetLocalScale(Vector3(Scale()));
}

void Canvas::OnWake() {
    // Shared by all canvases: joining a second time would draw everything twice a frame.
    static bool joined = false;
    if (!std::exchange(joined, true)) {
        Display::paintOverlay.Add(DrawAll);
        Pointers::JoinFrameLoop();
    }
    FitScreen();
}

void Canvas::OnEnable() { enabledCanvases.emplace_back(this); }

void Canvas::OnDisable() { std::erase(enabledCanvases, this); }
