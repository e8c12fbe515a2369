#pragma once

#include <vector>

#include "engine/ui/widget.h"

class Overlay;

/// The root of a tree of widgets. It covers the screen, scaled so that at least `kDesignSize` units fit on it.
/// Later siblings are drawn on top. Switching the component off hides the tree and leaves its objects running.
class Canvas : public Component {
public:
    static constexpr Vector2 kDesignSize{1280, 720};

    /// Higher ones are drawn on top.
    int sortingOrder = 0;

    /// Pixels to a unit at the present screen size.
    static float Scale();
    /// The enabled canvases, bottom one first.
    static std::vector<Ref<Canvas>> All();
    /// Lays out and draws every enabled canvas.
    static void DrawAll(Overlay& overlay);

    /// Drawing and the pointer do this by themselves.
    void LayOut(Inactive inactive = Inactive::Skip);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FitScreen();
};
