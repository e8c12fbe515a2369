/*
 * Turns the stroke scripts of the kit's pictures into surfaces with painted textures. ReadStrokes
 * parses a line into one or more strokes and appends them in order, and Paint then looks up the
 * colour of each texel from the last stroke back to the first.
 */
#include "content/maps/kit/script_line.h"
#include "content/maps/kit/surface.h"

namespace content {
namespace {

constexpr int kPictureSize = 128;
constexpr float kCanvas = 100;

/// A rectangle between two corners, or all that lies within `radius` of the line between them.
struct Stroke {
    Color color;
    Vector2 from, to;
    std::optional<float> radius;

    // A rectangle leaves out its far edges, so two that touch don't overlap. `from` has to be its
    // lower corner, as a negative size covers nothing.
    bool Covers(Vector2 point) const {
        if (!radius) return point.x >= from.x && point.x < to.x && point.y >= from.y && point.y < to.y;
        const Vector2 line = to - from;
        // A disc has both ends in one point, and would divide by zero here.
        const float along = from == to ? 0 : glm::dot(point - from, line) / glm::dot(line, line);
        return Distance(point, Lerp(from, to, along)) <= *radius;
    }
};

void ReadStrokes(ScriptLine& line, std::vector<Stroke>& strokes) {
    const auto nextPoint = [&] {
        const float x = line.NextNumber();
        return Vector2(x, line.NextNumber());
    };
    const std::string shape = line.NextWord();
    // Braces evaluate in order, so the colour is read before the point.
    Stroke stroke{.color = line.ToColor(line.NextWord()), .from = nextPoint()};
    if (shape == "rect") {
        stroke.to = stroke.from + nextPoint();
    } else if (shape == "disc") {
        stroke.to = stroke.from;
        stroke.radius = line.NextNumber();
    } else if (shape == "line") {
        stroke.to = nextPoint();
        stroke.radius = line.NumberOr("width", 1) / 2;
    } else {
        line.Fail("unknown stroke");
    }
    line.AllowOnly({"width", "repeat"});
    auto repeat = line.Numbers("repeat", 3, 3);
    if (repeat.empty()) repeat = {1, 0, 0};
    // With "repeat" 3, 10, 0 the copies are shifted by 0, 10 and 20 across. A count of 0 adds no
    // stroke.
    for (int copy = 0; copy < repeat[0]; ++copy) {
        const Vector2 shift(repeat[1] * copy, repeat[2] * copy);
        strokes.push_back({stroke.color, stroke.from + shift, stroke.to + shift, stroke.radius});
    }
}

Image Paint(const std::vector<Stroke>& strokes) {
    return Image::Paint(kPictureSize, kPictureSize, [&](float u, float v) {
        // Backwards, because later strokes lie on top of earlier ones.
        for (auto stroke = strokes.rbegin(); stroke != strokes.rend(); ++stroke) {
            if (stroke->Covers(Vector2(u, v) * kCanvas)) return stroke->color;
        }
        // Bare canvas is transparent but keeps the first stroke's colour, so filtering at a
        // cutout's edge doesn't mix in a foreign one.
        return strokes.empty() ? kClear : strokes.front().color.WithAlpha(0);
    });
}

}  // namespace

Surfaces ReadPictures(const DataNode& file) {
    Surfaces pictures;
    for (const DataNode& picture : file.Items()) {
        picture.AllowOnly({"strokes", "glow", "cutout"});
        std::vector<Stroke> strokes;
        for (ScriptLine& line : ScriptLine::All(picture["strokes"])) ReadStrokes(line, strokes);
        // The painter holds its own copy of the strokes, and so doesn't depend on this loop's
        // variable.
        pictures[picture.Key()] = {
            .material = Material::Make({.texture = Texture::Make([strokes] { return Paint(strokes); }),
                                        .blend = picture.FlagOr("cutout", false) ? Blend::Cutout : Blend::Opaque}),
            .glow = picture.NumberOr("glow", 0)};
    }
    return pictures;
}

}  // namespace content
