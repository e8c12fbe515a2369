/*
 * Builds the layers that lie over the view and hands each to the object that uses it: the scope to
 * the camera, the rest to the player control and its Reticle. The textures are painted from the
 * distance to the middle of the screen, and Cover stretches them over their parent. Everything but
 * the dot in the middle starts hidden.
 */
#include "content/player/sections.h"
#include "engine/render/texture.h"
#include "engine/ui/picture.h"
#include "player/camera_collider.h"
#include "player/control/player_control.h"
#include "player/reticle.h"

namespace content {
namespace {

constexpr Color kRim{0, 0, 0, 0.55f};

/// 0 in the middle of the screen, and 1 at the middle of its edges.
float FromMiddle(float u, float v) { return 2 * Length(Vector2(u, v) - 0.5f); }

// Clear up to a distance of 0.7, then denser towards the corners, which lie at about 1.41 and get
// the full alpha of `edge`. It has no static texture like the other two, since each colour needs
// its own.
TexturePtr Vignette(Color edge) {
    return Texture::Make(
        [edge] {
            return Image::Paint(128, 72, [edge](float u, float v) {
                return edge.WithAlpha(edge.a * SmoothStep(InverseLerp(0.7f, 1.4f, FromMiddle(u, v))));
            });
        },
        kFlatTexture);
}

TexturePtr Slime() {
    static const TexturePtr texture = Texture::Make(
        [] {
            return Image::Paint(512, 288, [](float u, float v) {
                const float lobes =
                    std::sin(u * 41 + 3 * std::sin(v * 9)) * 0.05f + std::sin(v * 23 + 2 * std::sin(u * 13)) * 0.05f;
                // The sines push the border of the film in or out by up to 0.1, in lobes. Inside
                // it only 0.07 * depth is left: about 0.06 at a depth of 0.9, against 0.58 at 1.2.
                const float depth = FromMiddle(u, v) + lobes;
                const float film = SmoothStep(InverseLerp(0.98f, 1.01f, depth));
                return Lerp(Color::Hex(0xA8D84A), Color::Hex(0x35701C), (depth - 1) * 3)
                    .WithAlpha(0.07f * depth + 0.5f * film);
            });
        },
        kFlatTexture);
    return texture;
}

TexturePtr Lens() {
    static const TexturePtr texture = Texture::Make(
        [] {
            return Image::Paint(512, 512, [](float u, float v) {
                const float radius = FromMiddle(u, v);
                // The stronger of two edges wins: a soft shade from 0.75 outwards, and solid black
                // from 0.975, which also fills the corners of the square.
                return kBlack.WithAlpha(
                    std::max(InverseLerp(0.965f, 0.975f, radius), 0.55f * SmoothStep(InverseLerp(0.75f, 1, radius))));
            });
        },
        kFlatTexture);
    return texture;
}

ui::Node Cover(ui::Node parent, const char* name, TexturePtr texture) {
    const auto cover = parent.Image(std::move(texture)).Named(name).Stretch();
    cover.Get<Picture>().fit = Picture::Fit::Stretch;
    return cover;
}

const Vector2 kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

/// A line along `side` from `from` to `to` units off the middle.
ui::Node Tick(ui::Node parent, Vector2 side, float from, float to, float width, Color color) {
    // One formula serves both directions: side (1, 0) from 8 to 20 at width 4 gives 12 by 4,
    // centred at 14. The abs keeps the size positive for the negative sides.
    const Vector2 size = glm::abs(side) * (to - from - width) + width;
    return parent.Fill("Tick", color).Size(size.x, size.y).At(ui::kCenter, side * (from + to) / 2.f);
}

ui::Node AddScope(ui::Node canvas) {
    constexpr float kRadius = 350, kBeyondScreen = 4000, kMarkSpacing = 36;
    const auto scope = canvas.Group("Scope").Size(2 * kRadius, 2 * kRadius).Centered().Hidden();
    Cover(scope, "Lens", Lens());
    for (const Vector2& side : kSides) {
        // Bars black out the screen round the lens. Those to the left and right are 8000 tall and
        // cover the corners too, so the other two need only the lens's 700. Starting 1 unit inside
        // the lens leaves no slit.
        Tick(scope, side, kRadius - 1, kBeyondScreen, side.x != 0 ? 2 * kBeyondScreen : 2 * kRadius, kBlack);
        Tick(scope, side, 4, kRadius, 1.5f, kBlack);
        Tick(scope, side, 5 * kMarkSpacing, kRadius, 6, kBlack);
        // Marks at 36, 72, 108 and 144; the thick part of the line starts at 180.
        for (float mark = kMarkSpacing; mark < 5 * kMarkSpacing; mark += kMarkSpacing)
            Tick(scope, side, mark - 0.75f, mark + 0.75f, 11, kBlack);
    }
    scope.Fill("Dot", ui::kDanger, 2).Size(4, 4).Centered();
    return scope;
}

}  // namespace

void AddSights(ui::Node canvas, PlayerControl& control, CameraCollider& camera) {
    camera.sniperAimUI = AddScope(canvas);
    const auto mucused = canvas.Layer("Mucused").Hidden();
    Cover(mucused, "Slime", Slime());
    Cover(mucused, "Frost", Vignette(Color::Hex(0xBFE6FF, 0.6f)));
    control.mucusedUI = mucused;
    control.damagedUI = Cover(canvas, "Damaged", Vignette({0.72f, 0.02f, 0.02f, 0.72f})).Hidden();

    const auto middle = canvas.Group("Reticle").Size(60, 60).Centered();
    middle.Fill("Dot", {1, 1, 1, 0.6f}, 3).Size(5, 5).Centered().Border(kRim);
    const auto crossHair = middle.Layer("CrossHair").Hidden();
    for (const Vector2& side : kSides) Tick(crossHair, side, 8, 20, 4, kWhite).Border(kRim);

    auto& reticle = middle.Add<Reticle>();
    reticle.crossHair = control.crossHair = crossHair;
    reticle.redPoint = crossHair.Fill("RedPoint", Color::Hex(0xFF3B30), 3).Size(5, 5).Centered();
    reticle.hitmarkerUI = middle.Icon(ui::Icon::HitMarker, 46).Named("Hitmarker").Tint(ui::kAccent).Centered().Hidden();
    control.reticle = reticle;
}

}  // namespace content
