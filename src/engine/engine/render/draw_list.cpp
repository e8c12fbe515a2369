/*
 * Collects what one picture shows. `Begin` comes first, because the tests for view and size
 * measure from its view. Meshes stay if they are seen or may cast a shadow into view; sprite quads
 * join the group begun last, so `BeginSprites` must precede them.
 */
#include "engine/render/draw_list.h"

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace {

/// Things out of view but this near the eye may still cast a shadow into it.
constexpr float kShadowReach = 14;

}  // namespace

AffineRows::AffineRows(const Matrix4& matrix) {
    // The matrix is indexed by column first, so this transposes it. The row left out is 0, 0, 0, 1
    // in an affine matrix.
    for (int row = 0; row < 3; ++row) rows[row] = {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
}

void DrawList::Begin(const View& newView, float newSmallestDetail) {
    view = newView;
    smallestDetail = newSmallestDetail;
    atmosphere = {};
    meshes.clear();
    bones.clear();
    sprites.clear();
    corners.clear();
    lights.clear();
    projected.reset();
    statics.clear();
    lamps.clear();
    levelSignature = 0;
}

bool DrawList::Shows(Vector3 center, float radius) const {
    return view.Sees(center, radius) && view.ApparentSize(radius, Distance(center, view.eye)) >= smallestDetail;
}

bool DrawList::Needs(Vector3 center, float radius) const {
    // A ball of radius 2 is needed while its centre is less than 16 from the eye, even behind it.
    return Distance(center, view.eye) < kShadowReach + radius || Shows(center, radius);
}

bool DrawList::Add(MeshItem item) {
    item.distance = Distance(item.center, view.eye);
    // Past this distance no part of the ball is near enough to fade.
    if (item.distance > item.radius + item.nearFade) item.nearFade = 0;
    item.inView = !item.onlyShadow && Shows(item.center, item.radius);
    item.castsShadow &= item.material->blend == Blend::Opaque || item.material->blend == Blend::Cutout;
    if (item.inView || (item.castsShadow && Needs(item.center, item.radius))) meshes.push_back(item);
    return item.inView;
}

void DrawList::BeginSprites(SpriteGroup group) {
    if (!*group.texture) group.texture = &SoftSpot();
    // Groups share `corners`, each as one unbroken range, so finish a group before beginning the
    // next.
    group.firstCorner = corners.size();
    group.cornerCount = 0;
    sprites.push_back(group);
}

void DrawList::AddQuad(const SpriteCorner& a, const SpriteCorner& b, const SpriteCorner& c, const SpriteCorner& d) {
    corners.insert(corners.end(), {a, b, c, d});
    sprites.back().cornerCount += 4;
}

void DrawList::AddSprite(Vector3 center, Vector3 right, Vector3 up, Color color) {
    const Pixel pixel = Pixel::From(color);
    AddQuad({center - right - up, {0, 0}, pixel}, {center - right + up, {0, 1}, pixel},
            {center + right + up, {1, 1}, pixel}, {center + right - up, {1, 0}, pixel});
}

void DrawList::AddStatic(const MeshRenderer& renderer) {
    statics.push_back(&renderer);
    Sign(renderer.Serial(), renderer.mesh.get(), renderer.material.get());
}

void DrawList::AddLamp(const Light& lamp) {
    lamps.push_back(&lamp);
    Sign(lamp.Serial(), nullptr, nullptr);
}

// A sum of scrambled parts, because the order of the drawables changes as others come and go.
void DrawList::Sign(std::uint64_t serial, const void* first, const void* second) {
    constexpr std::uint64_t kScramble = 0x9E3779B97F4A7C15;
    std::uint64_t part = serial * kScramble;
    for (const void* pointer : {first, second})
        part = (part ^ part >> 29 ^ reinterpret_cast<std::uintptr_t>(pointer)) * kScramble;
    levelSignature += part;
}

const TexturePtr& DrawList::SoftSpot() {
    static const TexturePtr spot = Texture::Make([] {
        return Image::Paint(64, 64, [](float u, float v) {
            // Full at the centre, nothing from half the width outwards.
            return kWhite.WithAlpha(SmoothStep(1 - 2 * Length(Vector2(u, v) - 0.5f)));
        });
    });
    return spot;
}
