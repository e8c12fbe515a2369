#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/ui/picture.h"

struct TextBlock;

/// What a painter drew of shapes without a texture, to be drawn again for as long as they and the painter stay as they
/// were: working out a rounded outline takes far longer than copying it.
struct KeptShapes {
    struct Setting {
        Vector2 origin, right, up;
        float alpha;
        std::optional<Rect> clip;
        bool operator==(const Setting&) const = default;
    };
    std::optional<Setting> setting;
    std::vector<OverlayVertex> triangles;
};

/// Draws into the overlay in the units of one widget. Upright shapes and text are snapped to whole pixels.
class Painter {
public:
    struct TextLook {
        float fontSize;
        Color color;
        Color outline = kClear;
        Align alignX = Align::Start, alignY = Align::Center;
    };

    /// Its units are pixels until it is given an object.
    explicit Painter(Overlay& target) : overlay(&target) {}

    float alpha = 1;
    /// Of the control on the object that is being drawn.
    float highlight = 0;

    void UseSpaceOf(const SceneObject& object);
    /// From now on only what lies on the `normal` side of the line through `point` is drawn.
    void Cut(Vector2 point, Vector2 normal);
    /// Limits this painter, and its copies, to the rectangle.
    void ClipTo(Rect rect);
    bool IsOutOfView(Rect rect) const;
    Rect ToPixels(Rect rect) const;

    void Box(Rect rect, float radius, Color color, std::optional<Picture::Gradient> gradient = {});
    /// Along the inside of the box's edge.
    void Border(Rect rect, float radius, float width, Color color);
    void Textured(Rect rect, const TexturePtr& texture, Rect uv, Color color);
    /// In the largest square that fits.
    void Drawing(Rect rect, const VectorArt& art, Color color);
    void Text(Rect rect, const TextBlock& block, const TextLook& look);

    /// Draws what `draw`, which draws only shapes without a texture, draws, and keeps it.
    void Keep(KeptShapes& kept, const std::function<void()>& draw);
    /// Draws what was kept; draws nothing and is false when this painter is not set as the one that kept it.
    bool Repeat(const KeptShapes& kept);

private:
    struct HalfPlane {
        Vector2 point, normal;
    };

    Vector2 ToPixels(Vector2 point) const { return origin + right * point.x + up * point.y; }
    float PixelsPerUnit() const { return Length(up); }
    bool IsUpright() const { return right.y == 0 && up.x == 0; }
    Rect Snapped(Rect rect) const;
    OverlayVertex Vertex(Vector2 point, Color color, Vector2 uv = {}) const;
    void Quad(const TexturePtr& texture, Rect rect, Rect uv, Color color);
    void Glyphs(Rect rect, const TextBlock& block, const TextLook& look, bool rim);
    /// Corners in order around a convex shape.
    void Polygon(const TexturePtr& texture, std::span<const OverlayVertex> corners);
    /// Fills the space between two outlines of equal length.
    void Band(std::span<const OverlayVertex> inner, std::span<const OverlayVertex> outer);
    template <class Paint>
    std::vector<OverlayVertex> Outline(Rect rect, float radius, float inset, Paint paint) const;
    void Emit(const TexturePtr& texture, std::span<const OverlayVertex> triangles);
    KeptShapes::Setting CurrentSetting() const { return {origin, right, up, alpha, clip}; }

    Overlay* overlay;
    Vector2 origin, right{1, 0}, up{0, 1};
    std::optional<Rect> clip;
    std::vector<HalfPlane> cuts;
    std::vector<OverlayVertex>* keeping = nullptr;
};
