/*
 * Turns a map plan into scene objects: ground and wall meshes, box colliders, invisible limits,
 * switched obstacle sets, lifts and, when there is a window, the visible scenery. BuildMap sorts
 * the map's fixed colliders under two parents: `walked`, which also carries the NavSurface, and
 * `shell` for the outer hull. Scenery is passed along as a pointer that is null without a window,
 * so the physical part is built in the same way with or without one. The map object stays inactive
 * until all of this is in place.
 */
#include "combat/mesh_decals.h"
#include "content/maps/dressing.h"
#include "content/maps/gap_filler.h"
#include "content/maps/kit/kit.h"
#include "content/maps/kit/shapes.h"
#include "content/maps/land_faces.h"
#include "content/maps/map_plan.h"
#include "content/maps/scenery.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "match/layers.h"

namespace content {
namespace {

constexpr float kLimitHeight = 8;
constexpr float kLimitThickness = 0.3f;
constexpr float kSoldierRadius = 0.45f;
constexpr float kGapSpacing = 0.9f;
/// The box that keeps observers and projectiles in.
constexpr float kBoundaryMargin = 3;
constexpr float kBoundaryHeadroom = 30;
constexpr float kBoundaryThickness = 4;
/// Light is baked this far above the highest ground that is walked on.
constexpr float kLitHeadroom = 12;
constexpr Vector3 kLiftTrigger{2, 1.5f, 2};

SceneObject& AddOnLayer(SceneObject& parent, std::string name, int layer, std::string_view tag) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetLayer(layer);
    object.tag = tag;
    return object;
}

/// `frame` takes the unit box that stands on the origin into the parent's space. The collider stays upright, and
/// grows to hold what the frame tilts.
void AddBox(SceneObject& parent, const Matrix4& frame, int layer, std::string_view tag) {
    // The frame's columns are the box's sides, and their lengths its size. Across (4, 0, 0), up
    // (0, 3, 0) and ahead (0, 0, 0.3) give a box of 4 by 3 by 0.3 whose centre is 1.5 above the
    // frame's origin. If across climbs by 1, as (4, 1, 0), the box remains level and becomes 4
    // high.
    const Vector3 across(frame[0]), up(frame[1]), ahead(frame[2]);
    const float tilt = std::abs(across.y) + std::abs(ahead.y);
    SceneObject& object = AddOnLayer(parent, "Box", layer, tag);
    object.SetLocalPose(Vector3(frame[3]) + up / 2.f, LookRotation(Cross(Flat(across), kUp)));
    object.Add<BoxCollider>(Vector3(Length(Flat(across)), std::abs(up.y) + tilt, Length(Flat(ahead))));
}

void AddColliders(SceneObject& parent, const Piece& piece, const Matrix4& frame) {
    for (const Piece::Box& box : piece.boxes) {
        AddBox(parent, frame * box.frame, box.barrier == Barrier::Wall ? Layer::kSightBlocker : Layer::kFence,
               Tag::kEnvironment);
    }
    // A piece may be made of other pieces. Their frames are multiplied on the way down, which
    // brings a nested box into the parent's space at any depth. Parts without a solid extent are
    // skipped whole.
    for (const Piece::Use& use : piece.uses) {
        if (!use.piece->solid.Empty()) AddColliders(parent, *use.piece, frame * use.frame);
    }
}

/// Adds the places round a piece's colliders at which a soldier could stand against them.
void FindPlacesBeside(const Piece& piece, const Matrix4& frame, const Terrain& terrain, std::vector<Vector3>& places) {
    for (const Piece::Box& box : piece.boxes) {
        const Matrix4 placed = frame * box.frame;
        // Half the box's side on the ground, lengthened by a soldier's radius, so that the points
        // lie where the soldier's centre would be and not on the box itself.
        const auto half = [&](int axis) {
            return Flat(placed[axis]) / 2.f + Normalized(Flat(placed[axis])) * kSoldierRadius;
        };
        Vector3 along = half(0), out = half(2);
        // The step turns both vectors by a quarter: `out` takes the old `along`, and `along` the
        // old `out` reversed, so four rounds go once round the box.
        for (int side = 0; side < 4; ++side, along = -std::exchange(out, along)) {
            // A box 2 long gives an `along` of 1.45, thus a side of 2.9 and 4 places 0.725 apart.
            // They run from -1 to 0.5 of `along`; the far corner is left out because the next side
            // begins there.
            const int count = CeilToInt(2 * Length(along) / kGapSpacing);
            for (int i = 0; i < count; ++i) {
                const Vector3 place = terrain.Grounded(Vector3(placed[3]) + out + along * (2.f * i / count - 1));
                const Cell* cell = terrain.At(place);
                if (cell && cell->tile->IsWalkable() && placed[3].y < place.y + 1) places.push_back(place);
            }
        }
    }
    for (const Piece::Use& use : piece.uses) {
        if (!use.piece->solid.Empty()) FindPlacesBeside(*use.piece, frame * use.frame, terrain, places);
    }
}

void AddLand(const MapLayout& layout, SceneObject& walked, SceneObject& shell, Scenery* scenery) {
    struct Triangles {
        std::vector<Vector3> vertices;
        std::vector<std::uint32_t> indices;
    };
    std::map<Footing, Triangles> meshes;
    const auto collide = [&](Footing footing, const Polygon& face) {
        auto& [vertices, indices] = meshes[footing];
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), face.begin(), face.end());
        // Cuts the face into a fan round its first corner, which needs a convex face: five corners
        // give (0, 1, 2), (0, 2, 3) and (0, 3, 4). Triangles without area have no normal and are
        // dropped.
        for (std::uint32_t i = 2; i < face.size(); ++i) {
            if (NormalOf({face[0], face[i - 1], face[i]}) != kZero)
                indices.insert(indices.end(), {first, first + i - 1, first + i});
        }
    };
    TraceLand(layout, collide, scenery);
    for (auto& [footing, mesh] : meshes) {
        SceneObject& object =
            footing == Footing::Wall
                ? AddOnLayer(shell, "Walls", Layer::kSightBlocker, Tag::kEnvironment)
                : AddOnLayer(footing == Footing::Walked ? walked : shell, "Ground", Layer::kGround, Tag::kGround);
        object.Add<MeshCollider>(std::move(mesh.vertices), std::move(mesh.indices));
    }
}

void AddBoundary(const Dressing& dressing, const Bounds& extent, SceneObject& shell) {
    for (const Cell::Edge& limit : dressing.limits) {
        // Longer than the edge by one thickness, so that limits meeting at a corner close it. The
        // box starts 1 below the edge and so reaches 7 above it.
        const Vector3 size(Distance(limit.from, limit.to) + kLimitThickness, kLimitHeight, kLimitThickness);
        AddBox(shell, Frame(limit.Middle() - kUp, LookRotation(limit.Outward()), size), Layer::kFence, Tag::kAirWall);
    }
    Bounds room = extent.Grown(kBoundaryMargin);
    room.max.y += kBoundaryHeadroom;
    for (const Vector3& outward : {kRight, -kRight, kForward, -kForward, kUp}) {
        const Vector3 axis = glm::abs(outward);
        // For kRight the axis is (1, 0, 0): the slab is 4 thick, and in the other directions 8
        // larger than the room, so neighbouring slabs overlap at the corners. The offset puts its
        // inner face exactly on the room's side. No slab is made for the underside.
        const Vector3 size = (room.Size() + 2 * kBoundaryThickness) * (1.f - axis) + axis * kBoundaryThickness;
        AddOnLayer(shell, "Boundary", Layer::kSightBlocker, Tag::kAirWall)
            .Add<BoxCollider>(size, room.Center() + outward * (room.Size() + kBoundaryThickness) / 2.f);
    }
}

void AddSwitchedSet(std::string_view path, const std::vector<Placement>& set) {
    SceneObject& parent = Scene::FindOrCreate(path);
    // The parent exists even for an empty set and stays active itself; the pieces below it are
    // what gets switched.
    for (const Placement& placement : set) AddLoosePiece(parent, placement.piece->name, placement).SetActive(false);
}

void AddLift(const MapLift& lift, SceneObject& walked, Scenery* scenery) {
    const DataNode nowhere;
    const Piece& deck = Kit::Shared().PieceNamed("lift", nowhere);
    const Matrix4 frame = Frame(lift.pose.position, lift.pose.Rotation());
    SceneObject& object = Scene::FindOrCreate(kLiftsPath).AddChild("Lift");
    object.SetPose(lift.pose.position, lift.pose.Rotation());
    object.SetLayer(Layer::kHumanSensor);
    object.Add<BoxCollider>(kLiftTrigger, kUp * kLiftTrigger.y / 2.f).isTrigger = true;

    SceneObject& platform = AddLoosePiece(object, "Platform", {&deck, frame});
    platform.SetLayer(Layer::kGround);
    platform.tag = Tag::kGround;
    platform.Add<BoxCollider>(deck.seen.Size(), deck.seen.Center());
    // Only the navigation mesh knows this one: a soldier who stays on the raised platform is not out of reach.
    const Vector3 landing(kCellSize + 1, deck.seen.Size().y, kCellSize);
    AddBox(walked, Frame(lift.pose.position + kUp * lift.height, lift.pose.Rotation() * Euler(0, 90, 0), landing),
           Layer::kSpawnPoint, "");
    if (scenery) scenery->AddPiece({&Kit::Shared().PieceNamed("lift_frame", nowhere), frame});
}

Bounds LitRegion(const Terrain& terrain) {
    Bounds region;
    for (const Cell& cell : terrain.Cells()) {
        if (cell.tile->IsWalkable()) region.Add(cell.Center());
    }
    const Vector3 margin(3 * kCellSize, kCellSize, 3 * kCellSize);
    return {region.min - margin, region.max + Flat(margin) + kUp * kLitHeadroom};
}

}  // namespace

SceneObject& AddLoosePiece(SceneObject& parent, std::string name, const Placement& placement) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetPose(placement.frame[3], LookRotation(Flat(placement.frame[2])));
    Placement local = placement;
    // The object's pose holds just position and heading. What it can't express, such as scale or
    // tilt, remains in the local frame, so the pose has to be set before this inverse is taken.
    local.frame = glm::inverse(object.Matrix()) * placement.frame;
    AddColliders(object, *local.piece, local.frame);
    if (const Bounds& solid = local.piece->solid; !solid.Empty()) {
        const Bounds box = solid.Transformed(local.frame);
        object.Add<NavObstacle>(box.Size(), box.Center());
    }
    if (Application::hasWindow) {
        Scenery scenery;
        scenery.AddPiece(local);
        scenery.MoveInto(object, Scenery::Use::Loose);
    }
    return object;
}

void BuildMap(const MapPlan& plan) {
    const MapLayout& layout = *plan.layout;
    SceneObject& map = Scene::Create("Map");
    // The navigation mesh is baked when its object wakes, which must be after the colliders are there.
    map.SetActive(false);
    SceneObject& walked = map.AddChild("Walked");
    SceneObject& shell = map.AddChild("Shell");
    Scenery seen;
    Scenery* scenery = Application::hasWindow ? &seen : nullptr;

    AddLand(layout, walked, shell, scenery);
    const Dressing dressing = Dress(plan);
    std::vector<Vector3> besideProps;
    for (const Placement& placement : dressing.pieces) {
        if (scenery) scenery->AddPiece(placement);
        if (placement.piece->solid.Empty()) continue;
        // There is no cell off the plan, where the pieces of the horizon stand. Their colliders go
        // to the shell, away from the navigation surface.
        const bool isOnPlan = layout.terrain.At(Vector3(placement.frame[3]));
        AddColliders(isOnPlan ? walked : shell, *placement.piece, placement.frame);
        // Structure such as walls and rails is left out, so gaps are looked for beside other solid
        // pieces alone.
        if (!placement.isStructure) FindPlacesBeside(*placement.piece, placement.frame, layout.terrain, besideProps);
    }
    for (const auto& [from, to] : dressing.drops) walked.AddChild("Drop").Add<NavLink>(from, to);
    AddOnLayer(shell, "Gaps", Layer::kFence, Tag::kAirWall).Add<GapFiller>(std::move(besideProps));
    AddBoundary(dressing, layout.terrain.Extent(), shell);

    AddSwitchedSet(kCheckPointObstaclesPath, layout.checkPointObstacles);
    AddSwitchedSet(kEvacuationObstaclesPath, layout.evacuationObstacles);
    AddSwitchedSet(kInfectionPropsPath, layout.infectionProps);
    // Makes the parent exist even on a map without lifts.
    Scene::FindOrCreate(kLiftsPath);
    for (const MapLift& lift : plan.lifts) AddLift(lift, walked, scenery);
    walked.Add<NavSurface>(Layer::kWorld | MaskOf(Layer::kFence, Layer::kSpawnPoint));

    if (scenery) {
        SceneObject& meshes = map.AddChild("Scenery");
        scenery->MoveInto(meshes, Scenery::Use::Fixed);
        meshes.Add<MeshTemp>();
        AddWeather(map.AddChild("Weather"), layout.weather);
        map.Add<Atmosphere>(layout.atmosphere).settings.bakedRegion = LitRegion(layout.terrain);
    }
    map.SetActive(true);
}

}  // namespace content
