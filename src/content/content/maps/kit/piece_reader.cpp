/*
 * Builds a piece from its script, one line at a time. The first word of a line picks the method
 * that reads the rest: words and vectors by position, then named options. Copies turns the options
 * for repetition into a list of frames, and each method adds one entry or one set of polygons per
 * frame. Faces and colliders widen the piece's two bounds as they are added, while used pieces
 * contribute bounds that the finder must already have completed.
 */
#include "content/maps/kit/piece_reader.h"

#include "content/maps/kit/script_line.h"
#include "content/maps/kit/shapes.h"

namespace content {
namespace {

/// Nobody sees the underside of what starts this close to the ground.
constexpr float kHiddenUnderside = 0.45f;
// Limits each count by itself, not their product: repeat, mirror and ring multiply each other. It
// limits the sides of a shape too.
constexpr int kMostCopies = 64;
const Bounds kUnitBox{{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}};

// "tint*0.8" leaves `fixed` empty, so the placement's tint is used at 0.8 of its brightness, while
// a colour in place of "tint" stays the same for all placements.
Paint ReadPaint(ScriptLine& line) {
    const auto words = Split(line.NextWord(), '*');
    if (words.empty()) line.Fail("expected a colour");
    Paint paint{.shade = words.size() > 1 ? line.ToNumber(words[1]) : 1};
    if (words[0] != "tint") paint.fixed = line.ToColor(words[0]);
    return paint;
}

Quaternion ReadTurn(const ScriptLine& line) {
    return Euler(line.NumberOr("pitch", 0), line.NumberOr("yaw", 0), line.NumberOr("roll", 0));
}

// The range is checked before rounding, so 0.9 fails where at least 1 is expected, and 2.6 becomes
// 3.
int Count(const ScriptLine& line, float number, int least) {
    if (number < least || number > kMostCopies) line.Fail("a count is out of range");
    return RoundToInt(number);
}

/// The frame and the copies of it that the line asks for: repeated, then mirrored, then set in a ring.
std::vector<Matrix4> Copies(const ScriptLine& line, const Matrix4& frame) {
    std::vector<Matrix4> frames{frame};
    const auto multiply = [&](int count, const auto& change) {
        // A copy, because `frames` grows inside the loop. The change is applied on the left, in
        // the space of the piece, so mirroring and rings go around the piece's origin and not
        // around the shape's own position. A repeat of 3, mirrored in x and set in a ring of 4,
        // gives 3 * 2 * 4 = 24 frames.
        const auto originals = frames;
        for (int copy = 1; copy < count; ++copy) {
            for (const Matrix4& original : originals) frames.push_back(change(copy) * original);
        }
    };
    // The count comes first, then the step: 3, 2, 0, 0 puts copies at 0, 2 and 4 along x.
    if (const auto repeat = line.Numbers("repeat", 4, 4); !repeat.empty()) {
        const Vector3 step(repeat[1], repeat[2], repeat[3]);
        multiply(Count(line, repeat[0], 1), [&](float copy) { return Frame(step * copy); });
    }
    for (const char axis : line.Option("mirror").value_or("")) {
        if (axis != 'x' && axis != 'z') line.Fail("only x and z can be mirrored");
        multiply(2,
                 [&](int) { return Frame(kZero, kNoRotation, axis == 'x' ? Vector3(-1, 1, 1) : Vector3(1, 1, -1)); });
    }
    const int ring = Count(line, line.NumberOr("ring", 1), 1);
    // A ring of 4 turns its copies by 0, 90, 180 and 270 degrees.
    multiply(ring, [&](int copy) { return Frame(kZero, Euler(0, 360.f * copy / ring, 0)); });
    return frames;
}

ShapeForm ReadForm(const ScriptLine& line, Vector3 size, int usualSides) {
    // The seed comes from the size alone, so a rough shape is the same on every peer, and shapes
    // of equal size share it. A size of 1, 2, 1 gives 131 + 142 + 37 = 310.
    ShapeForm form{.size = size,
                   .sides = Count(line, line.NumberOr("sides", usualSides), 3),
                   .roughness = line.NumberOr("rough", 0),
                   .seed = static_cast<std::uint32_t>(RoundToInt(Dot(size, {131, 71, 37}))),
                   .hasTop = !line.Option("open"),
                   .hasBottom = !line.Option("open") && !line.Option("sleeve"),
                   .hasEnds = !line.Option("sleeve")};
    // One number serves both directions, as front and back are then the same element.
    if (const auto top = line.Numbers("top", 1, 2); !top.empty()) form.top = {top.front(), top.back()};
    if (const auto lean = line.Numbers("lean", 2, 2); !lean.empty()) form.lean = {lean[0], lean[1]};
    return form;
}

std::vector<Polygon> Moved(std::vector<Polygon> polygons, const Matrix4& frame) {
    for (Polygon& polygon : polygons) polygon = Transformed(polygon, frame);
    return polygons;
}

/// The faces of one shape, relative to the position `at` on its line. `size` is the second vector there.
std::vector<Polygon> ShapeFaces(const std::string& shape, const ScriptLine& line, Vector3 at, Vector3 size) {
    ShapeForm form = ReadForm(line, size, shape == "patch" ? 4 : 6);
    if (shape == "panel") return {PanelShape(form)};
    if (shape == "patch") return {PatchShape(form)};
    if (shape == "ball") return BallShape(form);
    // Here the second vector is the beam's other end, not a size. From (0, 1, 0) to (3, 1, 4) the
    // bar is 5 long. It is built upright at the origin and tilted towards that end; the caller
    // moves it to `at`.
    if (shape == "beam") {
        const float width = line.NumberOr("width", 0.1f);
        const ShapeForm bar{.size = {width, Distance(at, size), width}, .hasTop = false, .hasBottom = false};
        return Moved(BoxShape(bar), Frame(kZero, FromToRotation(kUp, size - at)));
    }
    if (shape == "wheel") {
        // The cylinder is built upright, with the wheel's thickness as its height, and then laid
        // on its side along x. The shift by half the thickness centres it on its position.
        form.size = {size.y, size.x, size.z};
        return Moved(CylinderShape(form), Frame({size.x / 2, 0, 0}, Euler(0, 0, 90)));
    }
    if (shape == "pipe") {
        // Like the wheel, but laid along z, so the length moves into the cylinder's height.
        form.size = {size.x, size.z, size.y};
        return Moved(CylinderShape(form), Frame({0, 0, -size.z / 2}, Euler(90, 0, 0)));
    }
    // Comes after wheel and pipe, whose cylinder bottoms end up facing sideways, in view. An
    // upright box at height 0.3 loses its bottom; one at 0.6, or one that is pitched or rolled,
    // keeps it.
    const bool isUpright = !line.Option("pitch") && !line.Option("roll");
    if (isUpright && at.y <= kHiddenUnderside && at.y + size.y > 0.01f) form.hasBottom = false;
    if (shape == "box") return BoxShape(form);
    if (shape == "cylinder") return CylinderShape(form);
    line.Fail("unknown shape");
}

class PieceReader {
public:
    PieceReader(const DataNode& parts, const Kit& kit, const PieceFinder& find, Piece& piece)
        : parts(parts), kit(kit), find(find), piece(piece) {}

    void Read(ScriptLine& line) {
        const std::string word = line.NextWord();
        if (word == "use") return ReadUse(line);
        if (word == "lamp") return ReadLamp(line);
        if (word == "fire") return ReadSource(line, Plume::Fire);
        if (word == "smoke") return ReadSource(line, Plume::Smoke);
        if (word == "steam") return ReadSource(line, Plume::Steam);
        if (word == "block" || word == "fence") return ReadBox(line, word == "block" ? Barrier::Wall : Barrier::Fence);
        // Any other word is taken for a shape, and an unknown one fails in ShapeFaces.
        ReadShape(line, word);
    }

private:
    void ReadUse(ScriptLine& line) {
        // May read the used piece first. It has to come back complete, since its bounds are taken
        // over below.
        const Piece* used = find(line.NextWord(), parts);
        const Vector3 at = line.NextVector();
        line.AllowOnly({"pitch", "yaw", "roll", "scale", "tint", "repeat", "mirror", "ring"});
        const auto tint = line.Option("tint");
        for (const Matrix4& frame : Copies(line, Frame(at, ReadTurn(line), Vector3(line.NumberOr("scale", 1))))) {
            piece.uses.push_back({used, frame, tint ? std::optional(line.ToColor(*tint)) : std::nullopt});
            // A piece may have faces but no colliders, or the reverse, so each of its bounds is
            // added only if it holds something.
            if (!used->seen.Empty()) piece.seen.Add(used->seen.Transformed(frame));
            if (!used->solid.Empty()) piece.solid.Add(used->solid.Transformed(frame));
        }
    }

    void ReadLamp(ScriptLine& line) {
        const Paint paint = ReadPaint(line);
        const Vector3 at = line.NextVector();
        const float range = line.NextNumber(), intensity = line.NextNumber();
        line.AllowOnly({"repeat", "mirror", "ring"});
        // Only the position is kept from each frame: copies move a lamp but don't change its
        // range.
        for (const Matrix4& frame : Copies(line, Frame(at))) piece.lamps.push_back({paint, frame[3], range, intensity});
    }

    void ReadSource(ScriptLine& line, Plume plume) {
        // The braces make the position be read before the size.
        piece.sources.push_back({plume, line.NextVector(), line.NextNumber()});
        line.AllowOnly({});
    }

    void ReadBox(ScriptLine& line, Barrier barrier) {
        const Vector3 at = line.NextVector(), size = line.NextVector();
        line.AllowOnly({"yaw", "repeat", "mirror", "ring"});
        // The size goes into the frame as its scale, which stretches the unit box to the collider.
        // Only "yaw" is allowed, so the turn has no pitch or roll.
        AddBoxes(barrier, Copies(line, Frame(at, ReadTurn(line), size)));
    }

    void AddBoxes(Barrier barrier, const std::vector<Matrix4>& frames) {
        for (const Matrix4& frame : frames) {
            piece.boxes.push_back({barrier, frame});
            piece.solid.Add(kUnitBox.Transformed(frame));
        }
    }

    void ReadShape(ScriptLine& line, const std::string& shape) {
        const std::string surfaceName = line.NextWord();
        // "wall" is no surface of the kit but stands for that of the tile, so it must not be
        // looked up.
        const Surface* surface = surfaceName == "wall" ? nullptr : &kit.SurfaceNamed(surfaceName, parts);
        const Paint paint = ReadPaint(line);
        const Vector3 at = line.NextVector(), size = line.NextVector();
        line.AllowOnly({"pitch", "yaw", "roll", "sides", "top", "lean", "rough", "width", "open", "sleeve", "both",
                        "solid", "words", "repeat", "mirror", "ring"});
        const Quaternion turn = ReadTurn(line);
        if (shape == "text") {
            // "$", which is also the default, is stored as empty words. Fixed words are checked
            // here, because Kit::Lettering expects to know each letter.
            std::string words = line.Option("words").value_or("$");
            if (words == "$") words.clear();
            kit.ExpectLetters(words, parts);
            for (const Matrix4& frame : Copies(line, Frame(at, turn, {size.x, size.y, 1}))) {
                piece.texts.push_back({surface, paint, frame, words});
            }
            return;
        }
        // The collider is the upright unit box scaled to `size` and turned with the shape,
        // whatever the shape is: a solid cylinder also stops walkers at the corners of its box.
        if (line.Option("solid")) AddBoxes(Barrier::Wall, Copies(line, Frame(at, turn, size)));

        Piece::Faces faces{surface, paint, {}};
        // Built once around the origin, and then moved by each frame. These frames carry no size,
        // as the polygons already have it.
        const auto polygons = ShapeFaces(shape, line, at, size);
        for (const Matrix4& frame : Copies(line, Frame(at, turn))) {
            for (const Polygon& polygon : Moved(polygons, frame)) {
                for (const Vector3& point : polygon) piece.seen.Add(point);
                faces.polygons.push_back(polygon);
                // Reversed corners make a face that is seen from behind.
                if (line.Option("both")) faces.polygons.emplace_back(polygon.rbegin(), polygon.rend());
            }
        }
        piece.faces.push_back(std::move(faces));
    }

    const DataNode& parts;
    const Kit& kit;
    const PieceFinder& find;
    Piece& piece;
};

}  // namespace

Piece ReadPiece(const DataNode& table, const Kit& kit, const PieceFinder& find) {
    table.AllowOnly({"parts", "tints", "stretch", "backs"});
    Piece piece{
        .name = table.Key(), .stretches = table.FlagOr("stretch", false), .backs = table.FlagOr("backs", false)};
    for (const DataNode& tint : table.ItemsOf("tints")) {
        // The temporary line is there for its colour parser, with the tint's own node as the place
        // to fail at.
        piece.tints.push_back(ScriptLine(tint, tint.Text()).ToColor(tint.Text()));
    }
    PieceReader reader(table["parts"], kit, find, piece);
    for (ScriptLine& line : ScriptLine::All(table["parts"])) reader.Read(line);
    return piece;
}

}  // namespace content
