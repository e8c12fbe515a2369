/*
 * Draws a picture by cutting copies of the painter to the filled share, then drawing the sprite or
 * box and its border through them. `DrawShape` keeps the triangles of box and border and repeats
 * them until the shape or the painter's setting changes. Under cuts nothing is kept, so a partly
 * filled picture works its shape out each time.
 */
#include "engine/ui/picture.h"

#include "engine/ui/painter.h"

namespace {

constexpr float kHoverSheen = 0.13f;
constexpr float kPressShade = 0.25f;

/// The colour with a veil of white or black laid over it.
Color Highlighted(Color color, float highlight) {
    // Also keeps a clear colour from dividing 0 by 0 below.
    if (highlight == 0) return color;
    const float veil = highlight > 0 ? highlight * kHoverSheen : -highlight * kPressShade;
    const float alpha = veil + color.a * (1 - veil);
    return Lerp(color, highlight > 0 ? kWhite : kBlack, veil / alpha).WithAlpha(alpha);
}

}  // namespace

void Picture::Draw(Painter& painter, Rect rect) {
    const float amount = Clamp01(fillAmount);
    if (amount >= 1) return DrawWhole(painter, rect);
    if (amount <= 0) return;

    Painter part = painter;
    if (fill != Fill::Radial) {
        part.Cut(rect.min + rect.Size() * amount, fill == Fill::Horizontal ? Vector2(-1, 0) : Vector2(0, -1));
        return DrawWhole(part, rect);
    }
    // More than half is not convex, so the right half is drawn whole and the cuts below leave only
    // the rest on the left.
    if (amount > 0.5f) {
        Painter rightHalf = painter;
        rightHalf.Cut(rect.Center(), {1, 0});
        DrawWhole(rightHalf, rect);
    }
    const float angle = amount * 2 * kPi;
    part.Cut(rect.Center(), {amount > 0.5f ? -1 : 1, 0});
    // The angle runs clockwise from the top: a quarter gives the normal (0, 1), which keeps the
    // upper part of the right half.
    part.Cut(rect.Center(), {-std::cos(angle), std::sin(angle)});
    DrawWhole(part, rect);
}

void Picture::DrawWhole(Painter& painter, Rect rect) {
    const Color shown = Highlighted(color, painter.highlight);
    if (sprite.art) {
        painter.Drawing(rect, *sprite.art, shown);
    } else if (sprite.texture) {
        const Image& pixels = sprite.texture->Pixels();
        const Vector2 stretch = rect.Size() / Vector2(pixels.Width(), pixels.Height());
        Vector2 half = rect.Size() * 0.5f;
        Vector2 halfUv(0.5f);
        // A square texture in a widget of 200 by 100 stretches by (2, 1): Contain shows it 100 by
        // 100, Cover shows the middle half of its height.
        if (fit == Fit::Contain) half *= std::min(stretch.x, stretch.y) / stretch;
        if (fit == Fit::Cover) halfUv *= stretch / std::max(stretch.x, stretch.y);
        painter.Textured({rect.Center() - half, rect.Center() + half}, sprite.texture, {0.5f - halfUv, 0.5f + halfUv},
                         shown);
    }
    const bool boxed = !sprite.art && !sprite.texture;
    DrawShape(painter, {rect, boxed, boxed ? shown : kClear, boxed ? gradient : std::nullopt, cornerRadius, borderWidth,
                        borderColor});
}

void Picture::DrawShape(Painter& painter, const Shape& shape) {
    if (shape == keptShape && painter.Repeat(*kept)) return;
    if (!kept) kept = std::make_shared<KeptShapes>();
    keptShape = shape;
    painter.Keep(*kept, [&] {
        if (shape.boxed) painter.Box(shape.rect, shape.cornerRadius, shape.color, shape.gradient);
        painter.Border(shape.rect, shape.cornerRadius, shape.borderWidth, shape.borderColor);
    });
}
