#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/maps/kit/piece.h"

class DataNode;

namespace content {

/// A surface and the colours that it comes in.
struct Finish {
    const Surface* surface = nullptr;
    std::vector<Color> colors;

    explicit operator bool() const { return surface; }
    /// Drifts between the first colour and the last over some metres.
    Color At(Vector3 place) const;
};

/// How often a piece appears: by chance, or at regular distances.
struct Sprinkle {
    /// Null for "none", which takes its share of a choice.
    const Piece* piece;
    float chance = 1;
    /// In cells; 0 for no pattern.
    int columns = 0, rows = 0;
};
using Sprinkles = std::vector<Sprinkle>;

/// Takes the chances as weights. Null when there are none.
const Piece* PickWeighted(const Sprinkles& choices, std::uint32_t seed);

/// What a letter of a map's plan stands for. docs/maps.md explains each field under its key.
struct Tile {
    enum class Kind { Floor, Ground, Ramp, Stairs, Water, Rock, Building };
    enum class Roof { Flat, Gable, Bare };

    char symbol = 0;
    Kind kind = Kind::Floor;
    std::string zone;
    bool blocked = false;
    bool spans = false;
    float lift = 0;
    /// The side of a cell that a ramp or stairs climb towards.
    int uphill = 0;

    Finish top, side, band, water, overheadFinish, roofing;
    float waterLevel = 0;
    float rise = 0;
    float ceiling = 0;
    /// Whether `ceiling` is a height in the world, and not one above the floor.
    bool hasLevelCeiling = false;

    Roof roof = Roof::Flat;
    int leastStoreys = 0, mostStoreys = 0;
    int split = 0;

    Sprinkles scatter, lining, overhead, edge, front, street, rooftop;
    const Piece* rail = nullptr;
    const Piece* door = nullptr;
    const Piece* post = nullptr;
    float turn = 0;
    std::optional<Color> tint;

    bool IsSolid() const { return kind == Kind::Rock || kind == Kind::Building; }
    bool IsSloped() const { return kind == Kind::Ramp || kind == Kind::Stairs; }
    /// Its corners flow into its neighbours'.
    bool IsSoft() const { return kind == Kind::Ground || kind == Kind::Water; }
    /// Under the uneven roof of a cave.
    bool IsVaulted() const { return (IsSoft() || spans) && ceiling > 0 && !hasLevelCeiling; }
    bool IsWalkable() const { return !IsSolid() && kind != Kind::Water && !blocked; }
};

/// Reads an entry of a legend: the name of a tile of the kit, or a table.
Tile ReadTile(const DataNode& entry);
/// Reads a text such as "brick a3674f 8f7a66".
Finish ReadFinish(const DataNode& text);
/// Reads a text such as "a3674f".
Color ReadTint(const DataNode& text);
Sprinkles ReadSprinkles(const DataNode& table);

}  // namespace content
