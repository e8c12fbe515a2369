/*
 * Loads the kit once and hands out its pieces, surfaces, tiles and sign lettering. The constructor
 * takes in surfaces and letters first, because reading a piece looks both up, then gathers the
 * pieces of all files as raw data and resolves them until none is left. A piece that uses another
 * makes Resolve call itself for it. Resolved pieces sit in a map whose entries never move, so they
 * can keep plain pointers to each other.
 */
#include "content/maps/kit/kit.h"

#include <fmt/format.h>

#include "content/maps/kit/piece_reader.h"
#include "content/maps/kit/script_line.h"

namespace content {
namespace {

constexpr const char* kPieceFiles[] = {"nature", "vehicles", "street", "walls", "indoors", "landmarks"};

// In steps of the lettering's grid.
constexpr float kLetterHeight = 7;
/// Between the strokes of two letters, so that a narrow one sits as close to its neighbours as a wide one.
constexpr float kLetterGap = 2;

DataNode LoadKitFile(std::string_view name) {
    return DataNode::Load(Files::Asset(fmt::format("maps/kit/{}.toml", name)));
}

// Relies on Fail not returning, since `found` would otherwise be dereferenced at the end of the
// table.
template <class Table>
const auto& Named(const Table& table, std::string_view name, std::string_view what, const DataNode& where) {
    const auto found = table.find(name);
    if (found == table.end()) where.Fail(fmt::format("the kit has no {} \"{}\"", what, name));
    return found->second;
}

}  // namespace

const Kit& Kit::Shared() {
    static const Kit kit;
    return kit;
}

Kit::Kit() : surfaces(TilingSurfaces()), tiles(LoadKitFile("tiles")) {
    // merge keeps what is already there, so a tiling surface wins over a picture of the same name.
    surfaces.merge(ReadPictures(LoadKitFile("pictures")));
    ReadLetters(LoadKitFile("letters"));
    for (const char* name : kPieceFiles) {
        const DataNode file = LoadKitFile(name);
        for (const DataNode& piece : file.Items()) {
            if (!unread.emplace(piece.Key(), piece).second) piece.Fail("the kit already has a piece of this name");
        }
    }
    while (!unread.empty()) Resolve(unread.begin()->first, unread.begin()->second);
}

const Piece& Kit::Resolve(std::string_view name, const DataNode& where) {
    const auto waiting = unread.find(name);
    if (waiting == unread.end()) return PieceNamed(name, where);
    // Taken out of `unread` before it is read, so a piece that uses itself, directly or through
    // others, fails as unknown instead of recursing forever. The extracted entry also keeps `name`
    // alive when it refers to this key.
    const auto entry = unread.extract(waiting);
    const auto resolve = [this](std::string_view used, const DataNode& user) { return &Resolve(used, user); };
    return pieces.emplace(entry.key(), ReadPiece(entry.mapped(), *this, resolve)).first->second;
}

const Piece& Kit::PieceNamed(std::string_view name, const DataNode& where) const {
    return Named(pieces, name, "piece", where);
}

const Surface& Kit::SurfaceNamed(std::string_view name, const DataNode& where) const {
    return Named(surfaces, name, "surface", where);
}

const DataNode& Kit::TileNamed(std::string_view name, const DataNode& where) const {
    const DataNode* tile = tiles.Find(name);
    if (!tile) where.Fail(fmt::format("the kit has no tile \"{}\"", name));
    return *tile;
}

void Kit::ReadLetters(const DataNode& file) {
    for (const DataNode& letter : file.Items()) {
        if (letter.Key().size() != 1) letter.Fail("expected a single letter");
        Letter& glyph = letters[letter.Key().front()];
        std::optional<Vector2> least, most;
        for (const auto& run : Split(letter.Text(), ',')) {
            std::optional<Vector2> pen;
            for (ScriptLine line(letter, run); line.HasNext();) {
                // Tens are the column and units the row: 34 is the point (3, 4).
                const int digits = RoundToInt(line.NextNumber());
                const Vector2 point(digits / 10, digits % 10);
                if (pen) glyph.strokes.emplace_back(*pen, point);
                pen = point;
                least = least ? glm::min(*least, point) : point;
                most = most ? glm::max(*most, point) : point;
            }
        }
        // A letter without points keeps the default extent and so becomes a blank.
        if (least) glyph.left = least->x, glyph.right = most->x;
    }
}

void Kit::ExpectLetters(std::string_view words, const DataNode& where) const {
    for (const char letter : words) {
        if (!letters.contains(letter)) where.Fail(fmt::format("signs have no letter '{}'", letter));
    }
}

std::vector<Polygon> Kit::Lettering(std::string_view words, Vector2 room) const {
    // A stroke is one step thick, so ink reaches half a step beyond its ends.
    float width = 1 - kLetterGap;
    // Each letter brings one gap, and the start value takes the surplus one back while adding half
    // a step of ink at either end. Two letters 4 wide give -1 + 6 + 6 = 11 steps. Words must have
    // passed ExpectLetters, or `at` throws.
    for (const char letter : words) width += letters.at(letter).right - letters.at(letter).left + kLetterGap;
    const float step = std::min(room.x / width, room.y / kLetterHeight);
    std::vector<Polygon> faces;
    // The first letter's left edge, half a step inside the ink. At 11 steps wide it is 5, so the
    // letters span 5 to 1 and -1 to -5.
    float start = width / 2 - 0.5f;
    for (const char letter : words) {
        const Letter& glyph = letters.at(letter);
        // Whoever faces the words has -X to the right.
        const auto place = [&](Vector2 point) {
            return Vector3((start - (point.x - glyph.left)) * step,
                           room.y / 2 + (point.y + 0.5f - kLetterHeight / 2) * step, 0);
        };
        for (const auto& [from, to] : glyph.strokes) {
            // `along` lengthens the stroke by 0.4 steps at both ends, and `left` is half a step
            // long, which makes the stroke one step thick.
            const Vector2 along = Normalized(to - from) * 0.4f, left = Vector2(-along.y, along.x) * 1.25f;
            faces.push_back({place(from - along - left), place(from - along + left), place(to + along + left),
                             place(to + along - left)});
        }
        start -= glyph.right - glyph.left + kLetterGap;
    }
    return faces;
}

}  // namespace content
