/*
 * Reads the entries of a map's legend into tiles, and holds the choices of colour and piece that a
 * tile's data allows. `ReadTile` starts from the defaults, and `Apply` lays first the kit's model
 * and then the entry's own keys over them, each through a setter found in `kSetters`. Only then
 * are required finishes checked and missing ones filled in, since either source may supply them.
 * Names of surfaces, pieces and tiles are looked up in the shared kit, with the node passed along.
 */
#include "content/maps/tile.h"

#include <map>

#include "content/maps/kit/chance.h"
#include "content/maps/kit/kit.h"
#include "content/maps/kit/script_line.h"

namespace content {
namespace {

constexpr float kColorDrift = 11;
constexpr int kWidestPattern = 64;

using Setter = void (*)(Tile&, const DataNode&);

// Makes a plain function for one field, so that the table can hold them all. `std::invoke` lets
// `read` be either a free function or a member of `DataNode`.
template <auto field, auto read>
void Set(Tile& tile, const DataNode& value) {
    tile.*field = std::invoke(read, value);
}

const Piece* ReadPieceName(const DataNode& name) {
    // "none" lets an entry remove a piece that its model has set.
    return name.Text() == "none" ? nullptr : &Kit::Shared().PieceNamed(name.Text(), name);
}

Tile::Kind ReadKind(const DataNode& kind) {
    // The choice is an index, so the names must keep the order of the enum. The same goes for
    // `ReadRoof`.
    return static_cast<Tile::Kind>(kind.Choice({"floor", "ground", "ramp", "stairs", "water", "rock", "building"}));
}

Tile::Roof ReadRoof(const DataNode& roof) { return static_cast<Tile::Roof>(roof.Choice({"flat", "gable", "bare"})); }

// Numbered like the sides of a `Cell`, which `ShapeSlope` relies on.
int ReadSide(const DataNode& side) { return side.Choice({"north", "east", "south", "west"}); }

// At least 2, because a house may take one cell fewer than the split.
int ReadSplit(const DataNode& split) { return split.Int(2, kWidestPattern); }

void SetStoreys(Tile& tile, const DataNode& range) {
    const Vector2 storeys = range.Vec2();
    if (storeys.x < 1 || storeys.y < storeys.x) range.Fail("expected the least and the most storeys");
    tile.leastStoreys = RoundToInt(storeys.x);
    tile.mostStoreys = RoundToInt(storeys.y);
}

void SetLevelCeiling(Tile& tile, const DataNode& height) {
    tile.ceiling = height.Number();
    tile.hasLevelCeiling = true;
}

// A new key needs only a line here. A setter replaces the field, so an entry's "scatter" does not
// add to its model's but takes its place.
const std::map<std::string_view, Setter> kSetters{
    {"kind", Set<&Tile::kind, ReadKind>},
    {"zone", Set<&Tile::zone, &DataNode::Text>},
    {"blocked", Set<&Tile::blocked, &DataNode::Flag>},
    {"span", Set<&Tile::spans, &DataNode::Flag>},
    {"lift", Set<&Tile::lift, &DataNode::Number>},
    {"up", Set<&Tile::uphill, ReadSide>},
    {"top", Set<&Tile::top, ReadFinish>},
    {"side", Set<&Tile::side, ReadFinish>},
    {"band", Set<&Tile::band, ReadFinish>},
    {"water", Set<&Tile::water, ReadFinish>},
    {"above", Set<&Tile::overheadFinish, ReadFinish>},
    {"roofing", Set<&Tile::roofing, ReadFinish>},
    {"level", Set<&Tile::waterLevel, &DataNode::Number>},
    {"rise", Set<&Tile::rise, &DataNode::Number>},
    {"ceiling", Set<&Tile::ceiling, &DataNode::Number>},
    {"ceiling_at", SetLevelCeiling},
    {"roof", Set<&Tile::roof, ReadRoof>},
    {"storeys", SetStoreys},
    {"split", Set<&Tile::split, ReadSplit>},
    {"scatter", Set<&Tile::scatter, ReadSprinkles>},
    {"lining", Set<&Tile::lining, ReadSprinkles>},
    {"overhead", Set<&Tile::overhead, ReadSprinkles>},
    {"edge", Set<&Tile::edge, ReadSprinkles>},
    {"front", Set<&Tile::front, ReadSprinkles>},
    {"street", Set<&Tile::street, ReadSprinkles>},
    {"rooftop", Set<&Tile::rooftop, ReadSprinkles>},
    {"rail", Set<&Tile::rail, ReadPieceName>},
    {"door", Set<&Tile::door, ReadPieceName>},
    {"post", Set<&Tile::post, ReadPieceName>},
    {"turn", Set<&Tile::turn, &DataNode::Number>},
    {"tint", Set<&Tile::tint, ReadTint>},
};

// An entry that is just a text names its model and has no keys of its own.
void Apply(const DataNode& entry, Tile& tile) {
    const bool isName = entry.GetKind() == DataNode::Kind::Text;
    if (const DataNode* like = isName ? &entry : entry.Find("like")) {
        const DataNode& model = Kit::Shared().TileNamed(like->Text(), *like);
        // Keeps the recursion one level deep, so models cannot form a circle.
        if (model.Find("like")) model.Fail("a tile of the kit stands on its own");
        // The model goes first so that the entry's keys win: a lift of 1 in the model and 2 in the
        // entry gives 2.
        Apply(model, tile);
    }
    if (isName) return;
    for (const DataNode& value : entry.Items()) {
        if (value.Key() == "like") continue;
        const auto setter = kSetters.find(value.Key());
        if (setter == kSetters.end()) value.Fail("a tile has no key \"" + value.Key() + "\"");
        setter->second(tile, value);
    }
}

}  // namespace

Color Finish::At(Vector3 place) const {
    // Height is added to `x` so that the colour also drifts up a wall. `At` needs at least one
    // colour, which `ReadFinish` provides; those between the first and the last play no part.
    const float drift = Swell((place.x + place.y) / kColorDrift, place.z / kColorDrift);
    return Lerp(colors.front(), colors.back(), SmoothStep(drift));
}

const Piece* PickWeighted(const Sprinkles& choices, std::uint32_t seed) {
    float total = 0;
    for (const Sprinkle& choice : choices) total += choice.chance;
    float roll = Roll(seed) * total;
    for (const Sprinkle& choice : choices) {
        // Weights of 1 and 3 make a total of 4. A roll of 2 falls to 1 at the first choice and to
        // -2 at the second, which is taken. A weight of 0 cannot bring the roll below zero, so it
        // is never picked.
        if ((roll -= choice.chance) < 0) return choice.piece;
    }
    return nullptr;
}

Finish ReadFinish(const DataNode& text) {
    ScriptLine line(text, text.Text());
    Finish finish{.surface = &Kit::Shared().SurfaceNamed(line.NextWord(), text)};
    // The loop runs before it asks for more words, so a finish without a colour is not accepted as
    // an empty list.
    do finish.colors.push_back(line.ToColor(line.NextWord()));
    while (line.HasNext());
    return finish;
}

Color ReadTint(const DataNode& text) { return ScriptLine(text, text.Text()).ToColor(text.Text()); }

Sprinkles ReadSprinkles(const DataNode& table) {
    Sprinkles sprinkles;
    for (const DataNode& entry : table.Items()) {
        Sprinkle sprinkle{entry.Key() == "none" ? nullptr : &Kit::Shared().PieceNamed(entry.Key(), entry)};
        // A list such as [4, 2, 0.5] sets a pattern and a chance; without the third number the
        // chance stays 1. A plain number is the chance alone.
        if (entry.GetKind() == DataNode::Kind::List) {
            const auto& pattern = entry.Items();
            if (pattern.size() < 2 || pattern.size() > 3)
                entry.Fail("expected [columns, rows] or [columns, rows, chance]");
            sprinkle.columns = pattern[0].Int(1, kWidestPattern);
            sprinkle.rows = pattern[1].Int(1, kWidestPattern);
            if (pattern.size() == 3) sprinkle.chance = pattern[2].Number();
        } else {
            sprinkle.chance = entry.Number();
        }
        sprinkles.push_back(sprinkle);
    }
    return sprinkles;
}

Tile ReadTile(const DataNode& entry) {
    if (entry.Key().size() != 1) entry.Fail("a tile's symbol is one character");
    // The zone defaults to the symbol, so without a "zone" key houses join only cells of the same
    // letter.
    Tile tile{.symbol = entry.Key().front(), .zone = entry.Key()};
    Apply(entry, tile);
    if (!tile.top || !tile.side) entry.Fail("a tile needs a top and a side");
    if (tile.kind == Tile::Kind::Water && !tile.water) entry.Fail("water needs the key \"water\"");
    // Done after the checks, so both fallbacks are known to have a surface.
    if (!tile.overheadFinish) tile.overheadFinish = tile.side;
    if (!tile.roofing) tile.roofing = tile.top;
    return tile;
}

}  // namespace content
