#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "match/map_names.h"

class DataNode;
class SceneObject;

namespace content {

struct MapLayout;
struct Placement;

using ::kMapNames;

/// A place and the way it faces, in degrees about the vertical: 0 is +Z, 90 is +X.
struct MapPose {
    Vector3 position;
    float yaw = 0;

    Quaternion Rotation() const { return Euler(0, yaw, 0); }
};

struct MapLift {
    /// Of the platform at rest, and the side to which it lets its passengers off.
    MapPose pose;
    float height = 0;
    /// In metres a second.
    float speed = 0;
};

struct MapBox {
    Vector3 center;
    Vector3 size;
};

struct MapView {
    Vector3 from;
    Vector3 to;
};

/// One map as its file describes it. Places are in world space and, unless said otherwise, on the ground.
struct MapPlan {
    std::string name;
    /// The background sound: "wind", "storm", "city", "night", "forest", "jungle", "sea", "machines", "indoors",
    /// "tunnel" or "cave".
    std::string ambience;

    /// In route order. The soldiers start at the first and the zombies at the second.
    std::vector<Vector3> wayPoints;
    /// In the order of capture.
    std::vector<Vector3> capturePlaces;
    /// In the order in which they are held, facing along the route. The last is the evacuation point.
    std::vector<MapPose> gatePlaces;
    Vector3 evacuationStart;
    /// Above the ground. The observer appears 2 m higher still, looking along +Z.
    Vector3 observerStart;
    /// The helicopter controller's place, at flying height. Maps with no sky over the route have none.
    std::optional<Vector3> helicopter;

    std::vector<MapLift> lifts;
    /// 1 m above the ground.
    std::vector<Vector3> poisonClouds;
    std::vector<Vector3> slime;
    /// Where the weapon floats, 1 m above the ground.
    std::vector<Vector3> gunStands;
    /// Below the whole map.
    MapBox killVolume;
    /// All of the plan, from its lowest ground to its highest.
    MapBox extent;
    /// The view that shows the map at its best.
    MapView postcard;

    /// The ground, buildings, props, obstacle sets and light, for `BuildMap`.
    std::shared_ptr<const MapLayout> layout;
};

/// Reads assets/maps/<name>.toml. Throws a `DataError` that names file and line.
MapPlan LoadMapPlan(std::string_view name);
MapPlan ReadMapPlan(std::string name, const DataNode& file);

// What `BuildMap` leaves for the game's components. All four exist on every map, and are active.

/// Their children are the obstacles, each inactive, with model, colliders and navigation obstacle.
inline constexpr std::string_view kCheckPointObstaclesPath = "/Map/CheckPointObstacles";
inline constexpr std::string_view kEvacuationObstaclesPath = "/Map/EvacuationObstacles";
/// Its children are the inactive props of the Infection mode.
inline constexpr std::string_view kInfectionPropsPath = "/Map/InfectionProps";
/// One child for each of `MapPlan::lifts`, in order. Each has a trigger, and a child "Platform" that can be moved.
inline constexpr std::string_view kLiftsPath = "/Map/Lifts";

/// Creates "/Map": colliders and the navigation mesh, and, when there is a window, all that is seen and its light.
void BuildMap(const MapPlan& plan);
/// A child of `parent` that holds one piece by itself, with its colliders and navigation obstacle, so that it can be
/// switched or moved.
SceneObject& AddLoosePiece(SceneObject& parent, std::string name, const Placement& placement);

}  // namespace content
