/*
 * Turns lists of points into strips of quads that face the eye. Both renderers end in
 * Ribbon::SubmitThrough, which takes world-space points and returns false when it draws nothing. A
 * line passes its own points, while a trail gathers marks in Animate and rebuilds its points from
 * them, newest first, at each Submit.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace {

const TexturePtr& SoftBeam() {
    static const TexturePtr beam = Texture::Make([] {
        // The curve's input reaches 1 at v 0.4 and 0.6, since 1.25 * (1 - 0.2) is 1.
        return Image::Paint(
            4, 64, [](float, float v) { return kWhite.WithAlpha(SmoothStep(1.25f * (1 - std::abs(2 * v - 1)))); });
    });
    return beam;
}

}  // namespace

bool Ribbon::SubmitThrough(const std::vector<Vector3>& points, DrawList& list) const {
    Bounds bounds;
    float length = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        bounds.Add(points[i]);
        if (i > 0) length += Distance(points[i - 1], points[i]);
    }
    // Fewer than two distinct points give length 0, a divisor below. The bounds hold only the
    // centre line, hence the margin.
    if (length <= 0 || !list.view.Sees(bounds.Grown(std::max(startWidth, endWidth)))) return false;

    list.BeginSprites({.texture = texture ? &texture : &SoftBeam(),
                       .additive = blend == Blend::Additive,
                       .distance = bounds.DistanceTo(list.view.eye)});
    DrawList::SpriteCorner lastLeft, lastRight;
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // An end point stands in for its missing neighbour. Inner points take the direction across
        // both, so adjoining quads share an edge.
        const Vector3 before = points[i > 0 ? i - 1 : i], after = points[std::min(i + 1, points.size() - 1)];
        travelled += Distance(before, points[i]);
        const float along = travelled / length;
        const Vector3 side =
            Normalized(Cross(after - before, points[i] - list.view.eye)) * Lerp(startWidth, endWidth, along) / 2.f;
        const Pixel color = Pixel::From(Lerp(startColor, endColor, along));
        const DrawList::SpriteCorner left{points[i] - side, {along, 0}, color},
            right{points[i] + side, {along, 1}, color};
        if (i > 0) list.AddQuad(lastLeft, lastRight, right, left);
        lastLeft = left;
        lastRight = right;
    }
    return true;
}

bool LineRenderer::Submit(DrawList& list) {
    if (useWorldSpace) return SubmitThrough(points, list);
    std::vector<Vector3> world = points;
    for (Vector3& point : world) point = Object().PointToWorld(point);
    return SubmitThrough(world, list);
}

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    Clear();
}

void TrailRenderer::Clear() { marks.clear(); }

void TrailRenderer::Animate(float seconds) {
    for (Mark& mark : marks) mark.age += seconds;
    // One mark past the end stays, for the tail to be cut between it and the next.
    while (marks.size() > 1 && marks[1].age >= time) marks.erase(marks.begin());
    // A lone mark goes only if it was already too old before this step; a new one then starts
    // here.
    if (marks.size() == 1 && marks[0].age - seconds >= time) marks.clear();
    if (marks.empty() || Distance(marks.back().position, Position()) >= minVertexDistance)
        marks.push_back({Position(), 0});
}

bool TrailRenderer::Submit(DrawList& list) {
    std::vector<Vector3> points{Position()};
    float lastAge = 0;
    for (auto mark = marks.rbegin(); mark != marks.rend() && lastAge < time; ++mark) {
        // With time 0.3, lastAge 0.1 and a mark of age 0.35, the tail ends 0.8 of the way to that
        // mark.
        const Vector3 point = mark->age <= time
                                  ? mark->position
                                  : Lerp(points.back(), mark->position, InverseLerp(lastAge, mark->age, time));
        // The newest mark can lie at the object itself, and a repeated end point would leave
        // SubmitThrough without a direction.
        if (point != points.back()) points.push_back(point);
        lastAge = mark->age;
    }
    return SubmitThrough(points, list);
}
