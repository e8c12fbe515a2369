/*
 * Reads what a map's file says of ground, light, backdrop, weather and standing things into the
 * structure from which the map is built. The terrain and the backdrop come first, because the
 * lists of things are then placed with their help. Each entry of those lists names a piece of the
 * kit and yields one placement or a row of them, with a frame that stands on the ground or hangs
 * at a height above it.
 */
#include "content/maps/map_layout.h"

#include "content/maps/kit/kit.h"
#include "content/maps/kit/shapes.h"

namespace content {
namespace {

constexpr float kTallestThatLeans = 3.6f;
// In metres of rise for each metre along the ground, which is about 31 degrees.
constexpr float kSteepestLean = 0.6f;

// Goes through the keys in the file, not through the two tables, so a setting that is left out
// keeps its default from `AtmosphereSettings`. A new number or colour needs no more than a row in
// the table of its type.
AtmosphereSettings ReadLight(const DataNode& table) {
    using Settings = AtmosphereSettings;
    constexpr std::pair<std::string_view, float Settings::*> kNumbers[] = {{"sun_elevation", &Settings::sunElevation},
                                                                           {"sun_azimuth", &Settings::sunAzimuth},
                                                                           {"sun_intensity", &Settings::sunIntensity},
                                                                           {"sun_size", &Settings::sunSize},
                                                                           {"indoor_light", &Settings::indoorLight},
                                                                           {"cloud_cover", &Settings::cloudCover},
                                                                           {"stars", &Settings::stars},
                                                                           {"fog_start", &Settings::fogStart},
                                                                           {"fog_end", &Settings::fogEnd},
                                                                           {"fog_opacity", &Settings::fogOpacity},
                                                                           {"exposure", &Settings::exposure}};
    constexpr std::pair<std::string_view, Color Settings::*> kColors[] = {{"sun", &Settings::sunColor},
                                                                          {"sky_light", &Settings::skyLight},
                                                                          {"ground_light", &Settings::groundLight},
                                                                          {"zenith", &Settings::zenithColor},
                                                                          {"horizon", &Settings::horizonColor},
                                                                          {"clouds", &Settings::cloudColor},
                                                                          {"fog", &Settings::fogColor}};

    Settings settings;
    for (const DataNode& value : table.Items()) {
        const auto isNamed = [&](const auto& field) { return field.first == value.Key(); };
        if (const auto number = std::ranges::find_if(kNumbers, isNamed); number != std::end(kNumbers)) {
            settings.*number->second = value.Number();
        } else if (const auto color = std::ranges::find_if(kColors, isNamed); color != std::end(kColors)) {
            settings.*color->second = ReadTint(value);
        } else {
            value.Fail("light has no key \"" + value.Key() + "\"");
        }
    }
    return settings;
}

Backdrop ReadBackdrop(const DataNode* table) {
    if (!table) return {};
    table->AllowOnly({"plain", "height", "ring", "count", "distance"});
    const DataNode* ring = table->Find("ring");
    return {.plain = ReadFinish((*table)["plain"]),
            .height = table->NumberOr("height", 0),
            .ring = ring ? ReadSprinkles(*ring) : Sprinkles(),
            .count = table->IntOr("count", 0),
            .distance = table->NumberOr("distance", 0)};
}

std::vector<Placement> ReadPlacements(const std::vector<DataNode>& entries, const MapLayout& layout) {
    std::vector<Placement> placements;
    for (const DataNode& entry : entries) {
        entry.AllowOnly({"piece", "at", "to", "count", "yaw", "up", "scale", "tint", "words"});
        Placement placement{.piece = &Kit::Shared().PieceNamed(entry["piece"].Text(), entry),
                            .words = entry.TextOr("words", "")};
        Kit::Shared().ExpectLetters(placement.words, entry);
        if (const DataNode* tint = entry.Find("tint")) placement.tint = ReadTint(*tint);

        const Vector2 first = entry["at"].Vec2(), last = entry.Find("to") ? entry["to"].Vec2() : first;
        // Without `to` there is one piece, and `count` is not read. With it the pieces are spread
        // evenly and both ends get one: 5 pieces stand at 0, 1/4, 1/2, 3/4 and 1 of the way.
        const int count = entry.Find("to") ? entry["count"].Int(2, 200) : 1;
        const float yaw = entry.NumberOr("yaw", 0), up = entry.NumberOr("up", 0), scale = entry.NumberOr("scale", 1);
        for (int i = 0; i < count; ++i) {
            const Vector3 place =
                layout.terrain.Locate(Lerp(first, last, InverseLerp(0, count - 1, i)), layout.backdrop.height);
            // A piece with a height of its own is raised from the ground at its place and stays
            // upright, whatever the slope beneath it.
            placement.frame = up == 0 ? StandingFrame(layout.terrain, *placement.piece, place, yaw, scale)
                                      : Frame(place + kUp * up, Euler(0, yaw, 0), Vector3(scale));
            placements.push_back(placement);
        }
    }
    return placements;
}

}  // namespace

MapLayout::MapLayout(const DataNode& file)
    : terrain(file), atmosphere(ReadLight(file["light"])), backdrop(ReadBackdrop(file.Find("backdrop"))) {
    // The names must keep the order of the enumerators of `Weather`, because the index of the
    // choice is cast to one: "snow" is 2, and so is `Weather::Snow`.
    if (const DataNode* named = file.Find("weather"))
        weather = static_cast<Weather>(named->Choice({"clear", "sand", "snow", "ash", "leaves"}));
    const DataNode& things = file["things"];
    things.AllowOnly({"props", "checkpoint_obstacles", "evacuation_obstacles", "infection_props"});
    // These calls use `terrain` and `backdrop` through `*this`, so they have to wait until both
    // members are initialised.
    props = ReadPlacements(things.ItemsOf("props"), *this);
    checkPointObstacles = ReadPlacements(things.ItemsOf("checkpoint_obstacles"), *this);
    evacuationObstacles = ReadPlacements(things.ItemsOf("evacuation_obstacles"), *this);
    infectionProps = ReadPlacements(things.ItemsOf("infection_props"), *this);
}

// Starts from an upright frame and, for a low piece on ground or a sloped tile, tilts its two
// level axes to follow the cell. Outside the plan, on other flat tiles and for tall pieces the
// upright frame is returned as it is.
Matrix4 StandingFrame(const Terrain& terrain, const Piece& piece, Vector3 place, float yaw, float scale) {
    Matrix4 frame = Frame(place, Euler(0, yaw, 0), Vector3(scale));
    const Cell* cell = terrain.At(place);
    // The height counts after scaling: a piece 2 m high leans at scale 1, but at scale 2 it is 4 m
    // high and stays upright.
    if (!cell || piece.seen.max.y * scale > kTallestThatLeans) return frame;
    if (cell->tile->kind != Tile::Kind::Ground && !cell->tile->IsSloped()) return frame;

    const Vector3 normal = NormalOf({cell->corners.begin(), cell->corners.end()});
    // The slope as rise per metre along x and z. Where the ground climbs 0.5 m for each metre of
    // x, the normal points along (-0.5, 1, 0) and the gradient is (0.5, 0, 0).
    const Vector3 gradient = ClampLength(-Flat(normal) / normal.y, kSteepestLean);
    // This shears the piece instead of rotating it: its foot follows the slope while its own up
    // axis stays vertical, so posts remain upright. The axes already carry the scale, so the rise
    // grows with it.
    for (const int axis : {0, 2}) frame[axis].y = Dot(gradient, frame[axis]);
    return frame;
}

}  // namespace content
