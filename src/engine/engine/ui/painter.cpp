/*
 * Turns boxes, borders, pictures and text given in a widget's units into triangles in pixels for
 * the overlay. Rounded shapes start as rings of points from `Outline`, which `Polygon` fills and
 * `Band` joins; textured ones start as a `Quad`. All of them end in `Emit`, which sets the clip
 * and, while `Keep` runs, also records the triangles for `Repeat`. Cuts and the clip are stored in
 * pixels, so `UseSpaceOf` has to come before `Cut` and `ClipTo` for these to be read in the
 * object's units.
 */
#include "engine/ui/painter.h"

#include <array>

#include "engine/platform/screen.h"
#include "engine/ui/stamp_atlas.h"
#include "engine/ui/text_layout.h"

namespace {

/// From the middle of a line down to its baseline, in ems: half the height of a capital.
constexpr float kBaselineDrop = 0.365f;
/// Larger drawings share a few sizes, so that one that grows does not flood the atlas.
constexpr int kLargestExactDrawing = 96;
constexpr int kDrawingSizeStep = 16;
/// Above this size a glyph's place between two pixels makes no visible difference.
constexpr int kLargestPhasedGlyph = 28;
/// The most segments of a rounded corner.
constexpr int kMostCornerSteps = 24;

float ShareOf(Align align) { return static_cast<float>(align) / 2; }

OverlayVertex Between(const OverlayVertex& a, const OverlayVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t),
            Pixel::From(Lerp(a.color.ToColor(), b.color.ToColor(), t))};
}

/// The directions from the centre of each quarter circle of an outline of that many steps, corner after corner.
const std::vector<Vector2>& CornerTurns(int steps) {
    static const auto all = [] {
        std::array<std::vector<Vector2>, kMostCornerSteps + 1> turns;
        for (int count = 0; count <= kMostCornerSteps; ++count) {
            for (int corner = 0; corner < 4; ++corner) {
                for (int step = 0; step <= count; ++step) {
                    // With no steps the divisor is 1 instead of 0, which leaves one direction per
                    // corner. Corner 1, step 1 of 2 gives 1.5 quarter turns, or 135 degrees.
                    const float angle = (corner + static_cast<float>(step) / std::max(count, 1)) * kPi / 2;
                    turns[count].emplace_back(std::cos(angle), std::sin(angle));
                }
            }
        }
        return turns;
    }();
    return all.at(steps);
}

/// Emptied for each shape, and kept to spare allocations.
std::vector<OverlayVertex>& Scratch() {
    // One buffer per thread, so a caller must be done with it before anything it calls asks for it
    // again.
    thread_local std::vector<OverlayVertex> vertices;
    vertices.clear();
    return vertices;
}

}  // namespace

void Painter::UseSpaceOf(const SceneObject& object) {
    origin = object.Position();
    right = object.Right() * object.Scale().x;
    up = object.Up() * object.Scale().y;
}

void Painter::Cut(Vector2 point, Vector2 normal) {
    cuts.push_back({ToPixels(point), right * normal.x + up * normal.y});
}

Rect Painter::ToPixels(Rect rect) const {
    const Vector2 centre = ToPixels(rect.Center());
    // The upright box around a turned rectangle: 10 by 4 units with `right` (0, 2) and `up` (-2,
    // 0) reach 4 pixels sideways and 10 up from the centre.
    const Vector2 reach = (glm::abs(right * rect.Width()) + glm::abs(up * rect.Height())) * 0.5f;
    return {centre - reach, centre + reach};
}

void Painter::ClipTo(Rect rect) { clip = clip ? clip->Intersection(ToPixels(rect)) : ToPixels(rect); }

bool Painter::IsOutOfView(Rect rect) const {
    return ToPixels(rect).Intersection(clip.value_or(Rect{{}, Screen::Size()})).Empty();
}

Rect Painter::Snapped(Rect rect) const {
    const Vector2 scale(right.x, up.y);
    // A turned or mirrored rectangle stays as it is, and the divisions below do not meet a scale
    // of zero.
    if (!IsUpright() || scale.x <= 0 || scale.y <= 0) return rect;
    const Vector2 low = glm::round(ToPixels(rect.min));
    // A hairline must not vanish on a small screen.
    const Vector2 high = glm::max(glm::round(ToPixels(rect.max)), low + 1.0f);
    return {(low - origin) / scale, (high - origin) / scale};
}

OverlayVertex Painter::Vertex(Vector2 point, Color color, Vector2 uv) const {
    return {ToPixels(point), uv, Pixel::From(color.WithAlpha(color.a * alpha))};
}

void Painter::Polygon(const TexturePtr& texture, std::span<const OverlayVertex> corners) {
    std::vector<OverlayVertex> remaining;
    for (const HalfPlane& cut : cuts) {
        std::vector<OverlayVertex> kept;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const OverlayVertex& from = corners[i];
            const OverlayVertex& to = corners[(i + 1) % corners.size()];
            const float here = glm::dot(from.position - cut.point, cut.normal);
            const float there = glm::dot(to.position - cut.point, cut.normal);
            if (here >= 0) kept.push_back(from);
            // An edge that crosses the line gains a corner there: distances 3 and -1 put it at 3 /
            // 4 of the way. The signs differ, so the divisor is not zero.
            if ((here >= 0) != (there >= 0)) kept.push_back(Between(from, to, here / (here - there)));
        }
        // `corners` may still point into the old `remaining`, so that is replaced only after the
        // loop has read it, and the span is set anew at once.
        remaining = std::move(kept);
        corners = remaining;
    }
    // A strip from side to side: a fan's long, thin triangles are slow on a software driver.
    std::vector<OverlayVertex>& strip = Scratch();
    // For no corners `back` wraps round, so emptiness is tested first; fewer than three corners
    // give no triangle. Four give (0, 1, 3) and (1, 2, 3), with the two ends advancing in turn.
    for (std::size_t front = 0, back = corners.size() - 1; !corners.empty() && front + 1 < back;) {
        const bool advance = front + back < corners.size();
        const std::size_t next = advance ? front + 1 : back - 1;
        strip.insert(strip.end(), {corners[front], corners[next], corners[back]});
        (advance ? front : back) = next;
    }
    Emit(texture, strip);
}

void Painter::Band(std::span<const OverlayVertex> inner, std::span<const OverlayVertex> outer) {
    if (!cuts.empty()) {
        for (std::size_t i = 0; i < inner.size(); ++i) {
            const std::size_t next = (i + 1) % inner.size();
            Polygon(nullptr, std::array{inner[i], outer[i], outer[next], inner[next]});
        }
        return;
    }
    // The two triangles of the strip that `Polygon` would make of each quad.
    std::vector<OverlayVertex>& triangles = Scratch();
    triangles.resize(inner.size() * 6);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        OverlayVertex* quad = &triangles[i * 6];
        quad[0] = inner[i];
        quad[1] = quad[3] = outer[i];
        quad[2] = quad[5] = inner[next];
        quad[4] = outer[next];
    }
    Emit(nullptr, triangles);
}

void Painter::Emit(const TexturePtr& texture, std::span<const OverlayVertex> triangles) {
    // Set anew each time, since copies of this painter draw into the same overlay with clips of
    // their own.
    overlay->SetClip(clip);
    overlay->AddTriangles(texture, triangles);
    if (keeping != nullptr) keeping->insert(keeping->end(), triangles.begin(), triangles.end());
}

void Painter::Keep(KeptShapes& kept, const std::function<void()>& draw) {
    // Cleared first, so that a drawing under cuts, which a setting does not record, can't be
    // repeated later.
    kept.setting.reset();
    kept.triangles.clear();
    if (!cuts.empty()) return draw();
    keeping = &kept.triangles;
    draw();
    keeping = nullptr;
    kept.setting = CurrentSetting();
}

bool Painter::Repeat(const KeptShapes& kept) {
    if (!cuts.empty() || kept.setting != CurrentSetting()) return false;
    // Triangles added at once are batched as if each came alone.
    if (!kept.triangles.empty()) Emit(nullptr, kept.triangles);
    return true;
}

template <class Paint>
std::vector<OverlayVertex> Painter::Outline(Rect rect, float radius, float inset, Paint paint) const {
    radius = std::min(radius, std::min(rect.Width(), rect.Height()) / 2);
    // The count rests on the radius and not on the inset, so outlines of one rectangle and radius
    // pair up point by point in `Band`. A radius of 8 pixels gives 3.7, rounded up to 4; no radius
    // gives one point per corner.
    const int steps =
        radius > 0 ? std::clamp(CeilToInt(std::sqrt(radius * PixelsPerUnit()) * 1.3f), 2, kMostCornerSteps) : 0;
    // The corner circles keep their centres until the inset exceeds the radius; from there the
    // corners are square and move in. Without a radius, 20 by 10 with an inset of 3 reaches (7,
    // 2). A negative inset needs a radius, as a lone direction per corner would shift the point
    // along one axis only.
    const Vector2 reach = rect.Size() * 0.5f - std::max(radius, inset);
    constexpr Vector2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const std::vector<Vector2>& turns = CornerTurns(steps);
    std::vector<OverlayVertex> outline;
    outline.reserve(turns.size());
    // Most outlines are of one colour.
    std::optional<Color> lastColor;
    Pixel lastPixel;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const Vector2 point = rect.Center() + kCorners[corner] * reach +
                                  turns[corner * (steps + 1) + step] * std::max(radius - inset, 0.0f);
            const Color color = paint(point);
            if (color != lastColor) {
                lastColor = color;
                lastPixel = Vertex(point, color).color;
            }
            outline.push_back({ToPixels(point), {}, lastPixel});
        }
    }
    return outline;
}

void Painter::Box(Rect rect, float radius, Color color, std::optional<Picture::Gradient> gradient) {
    // A clear start colour may still fade into a visible end.
    if (rect.Empty() || (color.a <= 0 && !gradient)) return;
    rect = Snapped(rect);
    const auto solid = [&](Vector2 point) {
        if (!gradient) return color;
        return Lerp(color, gradient->end,
                    gradient->horizontal ? InverseLerp(rect.min.x, rect.max.x, point.x)
                                         : InverseLerp(rect.max.y, rect.min.y, point.y));
    };
    if (radius <= 0) return Polygon(nullptr, Outline(rect, 0, 0, solid));
    // The edge fades out over one pixel.
    const float feather = 0.5f / PixelsPerUnit();
    const auto inner = Outline(rect, radius, feather, solid);
    Polygon(nullptr, inner);
    Band(inner, Outline(rect, radius, -feather, [&](Vector2 point) { return solid(point).WithAlpha(0); }));
}

void Painter::Border(Rect rect, float radius, float width, Color color) {
    if (rect.Empty() || width <= 0 || color.a <= 0) return;
    rect = Snapped(rect);
    const float pixel = 1 / PixelsPerUnit();
    // A whole number of pixels, at least one: 1.4 units at 2 pixels per unit are 2.8, so 3 pixels
    // or 1.5 units.
    width = std::max(1.0f, std::round(width / pixel)) * pixel;
    const auto ring = [&](float inset, float strength) {
        return Outline(rect, radius, inset, [&](Vector2) { return color.WithAlpha(color.a * strength); });
    };
    if (radius <= 0) return Band(ring(width, 1), ring(0, 1));
    const auto outer = ring(pixel / 2, 1);
    const auto inner = ring(width - pixel / 2, 1);
    Band(outer, ring(-pixel / 2, 0));
    // At one pixel wide both solid rings coincide and only the two fades are left.
    if (width > 1.5f * pixel) Band(inner, outer);
    Band(ring(width + pixel / 2, 0), inner);
}

void Painter::Quad(const TexturePtr& texture, Rect rect, Rect uv, Color color) {
    Polygon(texture,
            std::array{Vertex(rect.min, color, uv.min), Vertex({rect.max.x, rect.min.y}, color, {uv.max.x, uv.min.y}),
                       Vertex(rect.max, color, uv.max), Vertex({rect.min.x, rect.max.y}, color, {uv.min.x, uv.max.y})});
}

void Painter::Textured(Rect rect, const TexturePtr& texture, Rect uv, Color color) {
    Quad(texture, Snapped(rect), uv, color);
}

void Painter::Drawing(Rect rect, const VectorArt& art, Color color) {
    const int pixels = RoundToInt(std::min(rect.Width(), rect.Height()) * PixelsPerUnit());
    if (pixels < 1) return;
    // The next multiple of the step above, so that the drawing is shrunk and not enlarged: 100
    // pixels ask for one of 112.
    const int side = pixels > kLargestExactDrawing ? (pixels / kDrawingSizeStep + 1) * kDrawingSizeStep : pixels;
    const Vector2 size(static_cast<float>(pixels) / PixelsPerUnit());
    const Vector2 low = Snapped({rect.Center() - size * 0.5f, rect.max}).min;
    StampAtlas& atlas = StampAtlas::Shared();
    const Rect uv = atlas.Drawing(art, side).uv;
    Quad(atlas.Page(), {low, low + size}, uv, color);
}

void Painter::Text(Rect rect, const TextBlock& block, const TextLook& look) {
    // All rims come first, so that none covers a neighbouring letter.
    if (look.outline.a > 0) Glyphs(rect, block, look, true);
    Glyphs(rect, block, look, false);
}

void Painter::Glyphs(Rect rect, const TextBlock& block, const TextLook& look, bool rim) {
    const float scale = PixelsPerUnit();
    const int pixelSize = RoundToInt(look.fontSize * scale);
    // Both axes need one scale, as pixels are turned back into units below with a single division.
    const bool snaps = IsUpright() && right.x == up.y && right.x > 0;
    StampAtlas& atlas = StampAtlas::Shared();
    float top = rect.max.y - (rect.Height() - block.Height() * look.fontSize) * ShareOf(look.alignY);
    for (const TextBlock::TextLine& line : block.lines) {
        Vector2 pen(rect.min.x + (rect.Width() - line.width * look.fontSize) * ShareOf(look.alignX),
                    top - (TextBlock::kLineHeight / 2 + kBaselineDrop) * look.fontSize);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextBlock::Character& character = block.characters[i];
            GlyphKey key{character.code, character.bold, pixelSize, 0, rim};
            Vector2 start = pen;
            if (snaps) {
                const Vector2 pixels = ToPixels(pen);
                const Vector2 whole(std::floor(pixels.x), std::round(pixels.y));
                // The fraction cut off by the floor picks the phase: at 10.3 the glyph starts at
                // pixel 10 and 0.3 goes into the key. Heights are rounded instead, which gives a
                // line one baseline.
                if (pixelSize <= kLargestPhasedGlyph) key.phase = FloorToInt((pixels.x - whole.x) * GlyphKey::kPhases);
                start = (whole - origin) / scale;
            }
            const StampAtlas::Entry glyph = atlas.Glyph(key);
            // The look's alpha is multiplied in below, so it is taken out here to count once.
            const Color own = rim ? look.outline : character.color.value_or(look.color.WithAlpha(1));
            // A glyph with an empty place still moves the pen.
            if (!glyph.place.Empty()) {
                Quad(atlas.Page(), {start + glyph.place.min / scale, start + glyph.place.max / scale}, glyph.uv,
                     own.WithAlpha(own.a * look.color.a));
            }
            // The pen keeps its unrounded place, so that snapping errors do not add up along the
            // line.
            pen.x += character.advance * look.fontSize;
        }
        top -= TextBlock::kLineHeight * look.fontSize;
    }
}
