/*
 * Reads a drawing from text into layers of contours, then paints them as smooth-edged coverage.
 * The reader eats its text from the front and turns curves and arcs into short straight segments,
 * so painting deals with segments alone. Painting takes the signed distance from a pixel's centre
 * to the edge of a layer and turns it into coverage. Layers are painted in order, so an erasing
 * layer affects only those before it.
 */
#include "engine/ui/vector_art.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

using Contours = std::vector<std::vector<Vector2>>;

constexpr int kCurveSteps = 10;
constexpr float kDegreesPerArcStep = 7.5f;

class DrawingReader {
public:
    explicit DrawingReader(std::string_view text) : rest(text) {}

    bool Take(std::string_view word) {
        SkipBlanks();
        if (!rest.starts_with(word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    bool AtEnd() {
        SkipBlanks();
        return rest.empty();
    }

    float Number() {
        SkipBlanks();
        float value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) Fail();
        rest.remove_prefix(end - rest.data());
        return value;
    }

    // A number where a command could stand repeats the last command, so L 1 2 3 4 adds two points.
    // After M it goes on as L, and after Z it is an error.
    Contours Path() {
        contours.clear();
        char command = 0;
        while (!AtEnd() && !Take(";")) {
            if (rest.front() >= 'A' && rest.front() <= 'Z') {
                command = rest.front();
                rest.remove_prefix(1);
            } else if (command == 'M') {
                command = 'L';
            } else if (command == 'Z') {
                Fail();
            }
            Apply(command);
        }
        return std::move(contours);
    }

    [[noreturn]] void Fail() const { throw std::invalid_argument("Bad drawing at \"" + std::string(rest) + '"'); }

private:
    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size())); }

    Vector2 Point() {
        const float x = Number();
        return {x, Number()};
    }

    std::vector<Vector2>& Open() {
        if (contours.empty()) Fail();
        return contours.back();
    }

    void Apply(char command) {
        switch (command) {
            case 'M': contours.push_back({Point()}); break;
            case 'L': Open().push_back(Point()); break;
            case 'H': Open().push_back({Number(), Open().back().y}); break;
            case 'V': Open().push_back({Open().back().x, Number()}); break;
            case 'Z': Open().push_back(Vector2(Open().front())); break;
            // The braces fix the order of evaluation, so the points are read as they are written;
            // ordinary call arguments would not promise that.
            case 'Q': Curve({Open().back(), Point(), Point()}); break;
            case 'C': Curve({Open().back(), Point(), Point(), Point()}); break;
            case 'R': RoundedBox(); break;
            case 'O':
            case 'A': {
                const Vector2 centre = Point();
                const float radius = Number();
                const Vector2 degrees = command == 'A' ? Point() : Vector2(0, 360);
                contours.emplace_back();
                Arc(centre, radius, degrees.x, degrees.y);
                break;
            }
            default: Fail();
        }
    }

    // Each pass pulls neighbouring controls together by t until one point is left (De Casteljau).
    // Controls at 0, 12 and 0 with t = 0.5 become 6 and 6, then 6. Step 0 is left out because the
    // contour already ends there.
    void Curve(const std::vector<Vector2>& controls) {
        for (int step = 1; step <= kCurveSteps; ++step) {
            const float t = static_cast<float>(step) / kCurveSteps;
            auto points = controls;
            for (size_t count = points.size() - 1; count > 0; --count) {
                for (size_t i = 0; i < count; ++i) points[i] += (points[i + 1] - points[i]) * t;
            }
            Open().push_back(points.front());
        }
    }

    void Arc(Vector2 centre, float radius, float from, float to) {
        // A quarter circle gets 90 / 7.5 = 12 steps. With a radius of 0 one step is enough, since
        // both its ends are the centre.
        const int steps = radius > 0 ? std::max(1, static_cast<int>(std::abs(to - from) / kDegreesPerArcStep)) : 1;
        for (int step = 0; step <= steps; ++step) {
            const float angle = (from + (to - from) * step / steps) * std::numbers::pi_v<float> / 180;
            Open().push_back(centre + Vector2(std::cos(angle), std::sin(angle)) * radius);
        }
    }

    void RoundedBox() {
        const Vector2 corner = Point();
        const Vector2 size = Point();
        const float radius = Number();
        const Vector2 low = corner + radius;
        const Vector2 high = corner + size - radius;
        contours.emplace_back();
        // With y down, the quarters run clockwise from the bottom right corner, and the jumps from
        // one arc to the next draw the straight sides.
        Arc(high, radius, 0, 90);
        Arc({low.x, high.y}, radius, 90, 180);
        Arc(low, radius, 180, 270);
        Arc({high.x, low.y}, radius, 270, 360);
        Apply('Z');
    }

    std::string_view rest;
    Contours contours;
};

// The projection is held between the two ends. A segment without length counts as a point, which
// avoids a division by zero.
float SquaredDistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    const Vector2 offset = point - from;
    const float length = along.x * along.x + along.y * along.y;
    const float t = length > 0 ? std::clamp((offset.x * along.x + offset.y * along.y) / length, 0.0f, 1.0f) : 0;
    const Vector2 gap = offset - along * t;
    return gap.x * gap.x + gap.y * gap.y;
}

std::uint32_t NextId() {
    static std::uint32_t last = 0;
    return ++last;
}

}  // namespace

VectorArt::VectorArt(std::string_view drawing) : id(NextId()) {
    DrawingReader reader(drawing);
    while (!reader.AtEnd()) {
        Layer layer;
        if (reader.Take("line")) {
            layer.lineWidth = reader.Number();
        } else if (reader.Take("groove")) {
            layer.lineWidth = reader.Number();
            layer.erases = true;
        } else if (reader.Take("cut")) {
            layer.erases = true;
        } else if (!reader.Take("fill")) {
            reader.Fail();
        }
        layer.contours = reader.Path();
        if (layer.lineWidth == 0) {
            // An area must end where it began, or the crossing test would miss its last side. If Z
            // has closed it already, this adds only a segment without length.
            for (auto& contour : layer.contours) contour.push_back(Vector2(contour.front()));
        }
        layers.push_back(std::move(layer));
    }
}

// Contours of one layer join, because the smallest distance wins: a contour inside another makes
// no hole, which takes an erasing layer instead.
float VectorArt::Layer::DistanceTo(Vector2 point) const {
    float nearest = std::numeric_limits<float>::max();
    for (const auto& contour : contours) {
        float squared = std::numeric_limits<float>::max();
        bool inside = false;
        for (size_t i = 1; i < contour.size(); ++i) {
            const Vector2 from = contour[i - 1];
            const Vector2 to = contour[i];
            squared = std::min(squared, SquaredDistanceToSegment(point, from, to));
            // Only a strictly greater y counts as beyond, so a corner shared by two sides is not
            // counted twice. A level side never crosses, which keeps the division below from
            // dividing by zero.
            const bool crosses = (from.y > point.y) != (to.y > point.y);
            if (crosses && point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) inside = !inside;
        }
        const float distance = std::sqrt(squared);
        nearest = std::min(nearest, lineWidth > 0 ? distance - lineWidth / 2 : inside ? -distance : distance);
    }
    return nearest;
}

std::vector<std::uint8_t> VectorArt::Rasterize(int side) const {
    const float pixelsPerUnit = static_cast<float>(side) / kBox;
    std::vector<float> coverage(static_cast<size_t>(side) * side);
    for (const Layer& layer : layers) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side;) {
                const float distance = layer.DistanceTo(Vector2(x + 0.5f, y + 0.5f) / pixelsPerUnit) * pixelsPerUnit;
                // A centre right on the edge gives 0.5; half a pixel further in or out gives 1 or
                // 0.
                const float paint = std::clamp(0.5f - distance, 0.0f, 1.0f);
                // Every pixel nearer than the edge is on the same side of it.
                const int end = x + static_cast<int>(std::clamp(std::abs(distance) - 0.5f, 1.0f, float(side - x)));
                // The distance changes by at most 1 per pixel. At 5.2 the run is 4 pixels, and the
                // last is still at least 2.2 from the edge, so one paint value fits them all.
                for (; x < end; ++x) {
                    float& pixel = coverage[static_cast<size_t>(y) * side + x];
                    pixel = layer.erases ? std::min(pixel, 1 - paint) : std::max(pixel, paint);
                }
            }
        }
    }
    std::vector<std::uint8_t> bytes(coverage.size());
    std::ranges::transform(coverage, bytes.begin(), [](float value) { return std::uint8_t(value * 255 + 0.5f); });
    return bytes;
}
