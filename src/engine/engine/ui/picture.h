#pragma once

#include <memory>
#include <optional>

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

struct KeptShapes;

/// A sprite tinted by `color`, or without one a box of that colour.
class Picture : public Graphic {
public:
    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill : std::uint8_t { Horizontal, Vertical, Radial };
    /// A texture is stretched, shown whole, or cropped to cover the widget. A drawing is always shown whole.
    enum class Fit : std::uint8_t { Stretch, Contain, Cover };
    struct Gradient {
        /// At the bottom or right edge, where `color` is at the top or left one.
        Color end;
        bool horizontal = false;
        bool operator==(const Gradient&) const = default;
    };

    Sprite sprite;
    Fit fit = Fit::Contain;
    /// The share that is shown, 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::Horizontal;

    /// Of a box; half its side or more makes it round.
    float cornerRadius = 0;
    std::optional<Gradient> gradient;
    float borderWidth = 0;
    Color borderColor = kClear;

    void Draw(Painter& painter, Rect rect) override;

private:
    /// What decides how its box and border are drawn.
    struct Shape {
        Rect rect;
        bool boxed;
        Color color;
        std::optional<Gradient> gradient;
        float cornerRadius, borderWidth;
        Color borderColor;
        bool operator==(const Shape&) const = default;
    };

    void DrawWhole(Painter& painter, Rect rect);
    void DrawShape(Painter& painter, const Shape& shape);

    std::optional<Shape> keptShape;
    std::shared_ptr<KeptShapes> kept;
};
