/*
 * Reads a map's file into a plan: checks its keys and ambience, builds the layout, then turns the
 * markers into places in the world. The layout has to come before the markers, because they are
 * given in columns and rows and need its terrain to be located. The bounds of that terrain also
 * give the map's extent and the volume beneath it. Mistakes in a marker are reported on its own
 * entry.
 */
#include "content/maps/map_plan.h"

#include <fmt/format.h>

#include "content/maps/map_layout.h"
#include "engine/platform/data_node.h"

namespace content {
namespace {

constexpr float kFloatingHeight = 1;
constexpr float kOverTheSoldiersHeads = 1.3f;
constexpr float kLiftSpeed = 2.5f;
constexpr float kKillVolumeGap = 6;
constexpr float kKillVolumeDepth = 20;
constexpr float kKillVolumeMargin = 60;

/// Turns the places of the table "markers" into places in the world.
class MarkerReader {
public:
    MarkerReader(const DataNode& markers, const Terrain& terrain) : markers(markers), terrain(terrain) {}

    /// From [column, row, ...] with `count` numbers, which must lie where units can walk.
    Vector3 Place(const DataNode& entry, std::size_t count = 2) const {
        // Must come before the numbers are indexed, here and in the callers that read a third or
        // fourth one.
        if (entry.Items().size() != count) entry.Fail(fmt::format("expected {} numbers", count));
        const Vector3 place = terrain.Locate({entry.Items()[0].Number(), entry.Items()[1].Number()});
        const Cell* cell = terrain.At(place);
        if (!cell || !cell->tile->IsWalkable()) entry.Fail("nobody can stand there");
        return place;
    }

    /// From [column, row, yaw, ...].
    MapPose Pose(const DataNode& entry, std::size_t count = 3) const {
        // Braces evaluate from left to right, so `Place` has checked the count before the yaw is
        // read.
        return {Place(entry, count), entry.Items()[2].Number()};
    }

    /// From [column, row, height].
    Vector3 InTheAir(const DataNode& entry) const {
        const Vector3 numbers = entry.Vec3();
        // The ground's height is dropped, so the third number is a height in the world and not one
        // above the ground. Nothing checks that units could walk below.
        return Flat(terrain.Locate({numbers.x, numbers.y})) + kUp * numbers.z;
    }

    // A `count` of 0 marks an optional list: `markers[key]` is then not touched, and the list is
    // read through `ItemsOf` alone.
    const std::vector<DataNode>& AtLeast(std::size_t count, std::string_view key) const {
        if (count > 0 && markers[key].Items().size() < count)
            markers[key].Fail(fmt::format("expected at least {}", count));
        return markers.ItemsOf(key);
    }

    std::vector<Vector3> Places(std::string_view key, std::size_t least, float up = 0) const {
        std::vector<Vector3> places;
        for (const DataNode& entry : AtLeast(least, key)) places.push_back(Place(entry) + kUp * up);
        return places;
    }

private:
    const DataNode& markers;
    const Terrain& terrain;
};

// Needs `plan.layout` to be set, since the reader keeps a reference to its terrain.
void ReadMarkers(const DataNode& markers, MapPlan& plan) {
    markers.AllowOnly({"way_points", "capture_places", "gates", "evacuation_start", "observer", "helicopter", "lifts",
                       "poison_clouds", "slime", "gun_stands", "postcard_from", "postcard_to"});
    const MarkerReader reader(markers, plan.layout->terrain);
    plan.wayPoints = reader.Places("way_points", 2);
    plan.capturePlaces = reader.Places("capture_places", 1);
    for (const DataNode& gate : reader.AtLeast(1, "gates")) plan.gatePlaces.push_back(reader.Pose(gate));
    plan.evacuationStart = reader.Place(markers["evacuation_start"]);
    plan.observerStart = reader.Place(markers["observer"]) + kUp * kOverTheSoldiersHeads;
    if (const DataNode* place = markers.Find("helicopter")) plan.helicopter = reader.InTheAir(*place);
    for (const DataNode& lift : markers.ItemsOf("lifts")) {
        // The fourth number is the lift's height; all lifts share one speed.
        plan.lifts.push_back({reader.Pose(lift, 4), lift.Items()[3].Number(), kLiftSpeed});
    }
    plan.poisonClouds = reader.Places("poison_clouds", 0, kFloatingHeight);
    plan.slime = reader.Places("slime", 0);
    plan.gunStands = reader.Places("gun_stands", 0, kFloatingHeight);
    plan.postcard = {reader.InTheAir(markers["postcard_from"]), reader.InTheAir(markers["postcard_to"])};
}

}  // namespace

MapPlan LoadMapPlan(std::string_view name) {
    return ReadMapPlan(std::string(name), DataNode::Load(Files::Asset(fmt::format("maps/{}.toml", name))));
}

MapPlan ReadMapPlan(std::string name, const DataNode& file) {
    file.AllowOnly(
        {"ambience", "weather", "plan", "heights", "base_height", "legend", "light", "backdrop", "markers", "things"});
    // Called for its check; the text itself is stored below.
    file["ambience"].Choice(
        {"wind", "storm", "city", "night", "forest", "jungle", "sea", "machines", "indoors", "tunnel", "cave"});
    MapPlan plan{.name = std::move(name), .ambience = file["ambience"].Text()};
    plan.layout = std::make_shared<const MapLayout>(file);
    ReadMarkers(file["markers"], plan);

    const Bounds& extent = plan.layout->terrain.Extent();
    plan.extent = {extent.Center(), extent.Size()};
    // The gap lies between the lowest ground and the top of the volume. With the lowest ground at
    // 0, the centre is at -16 and the volume reaches from -6 down to -26.
    plan.killVolume = {Flat(extent.Center()) + kUp * (extent.min.y - kKillVolumeGap - kKillVolumeDepth / 2),
                       Flat(extent.Grown(kKillVolumeMargin).Size()) + kUp * kKillVolumeDepth};
    return plan;
}

}  // namespace content
