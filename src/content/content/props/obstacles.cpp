/*
 * Builds the obstacles that can stand in a match from a table that ties a pool name to a size and
 * a build function. BuildObstacle finds the row and runs its function on the given object. Still
 * wraps the obstacles made of one fixed mesh, while Turret makes a chain of moving parts and
 * returns them, so both kinds fit the same column. Colours and meshes are template arguments,
 * which lets one function serve several rows.
 */
#include "content/props/design_table.h"
#include "content/props/prop_parts.h"
#include "content/props/props.h"
#include "engine/math/random.h"

namespace art {

namespace {

constexpr Paint kConcrete{.rgb = 0xaaa79e, .grain = 0.05f};
constexpr Paint kTimber{.rgb = 0x7d5a38, .grain = 0.1f};

void Sandbags(MeshBuilder& mesh, float width, int rows) {
    constexpr Vector3 kBag{0.74f, 0.27f, 0.56f};
    // A fixed seed, so the wall looks the same each time it is built. Adding or moving a draw
    // changes the bags after it.
    RandomSource chance(7);
    for (int row = 0; row < rows; ++row) {
        // Odd rows have one bag less, and the bags stretch to fill the width, so the joints do not
        // line up: at 3.72 there are 5 bags of 0.744, then 4 of 0.93. A width under two bags,
        // 1.48, would leave the odd rows empty.
        const int bags = FloorToInt(width / kBag.x) - row % 2;
        const float length = width / static_cast<float>(bags);
        for (int i = 0; i < bags; ++i) {
            // Rows are 0.27 * 0.94, about 0.254, apart, which brings five rows to the 1.27 given
            // in the table. The boxes are drawn larger than their share, so that the tilted bags
            // overlap without gaps.
            const Vector3 place{(static_cast<float>(i) - static_cast<float>(bags - 1) / 2) * length,
                                (static_cast<float>(row) + 0.5f) * kBag.y * 0.94f, chance.Range(-0.04f, 0.04f)};
            const auto laid = mesh.Place(place, {chance.Range(-4.0f, 4.0f), chance.Range(-7.0f, 7.0f), 0});
            mesh.With({.rgb = 0xb8a273, .grain = 0.04f})
                .Tint(kWhite.Shaded(chance.Range(0.85f, 1.05f)))
                .Box({}, {length * 1.08f, kBag.y * 1.22f, kBag.z}, 0.09f);
        }
    }
    // The tint stays on the builder, so the last bag's shade would carry over to whatever is drawn
    // next.
    mesh.Tint(kWhite);
}

void BarrierMesh(MeshBuilder& mesh) { Sandbags(mesh, 3.72f, 5); }

/// A slab of concrete on a spread foot.
void Slab(MeshBuilder& mesh, float x, float width, float height) {
    const auto across = mesh.Place({x, 0, 0});
    // The outline gives depth and height, and is drawn out to `width` along X. `height` must be
    // above 0.55, where the foot ends and the upright begins.
    mesh.With(kConcrete).Profile({{-0.45f, 0},
                                  {0.45f, 0},
                                  {0.45f, 0.2f},
                                  {0.17f, 0.55f},
                                  {0.13f, height},
                                  {-0.13f, height},
                                  {-0.17f, 0.55f},
                                  {-0.45f, 0.2f}},
                                 width, 0.03f);
}

void WallMesh(MeshBuilder& mesh) {
    // Slabs of 1.47 set 1.5 apart leave a joint of 0.03 between them, and 4.47 in all, within the
    // 4.5 of the table.
    for (const float x : {-1.5f, 0.0f, 1.5f}) {
        Slab(mesh, x, 1.47f, 3.2f);
        // The band is 0.31 deep, a little more than the slab at this height (about 0.29), so it
        // shows on both faces. Lower down the slab is thicker and would swallow it.
        HazardBand(mesh, {x, 2.3f, 0}, {1.3f, 0.3f, 0.31f});
        mesh.With(kDarkSteel).Torus({x, 3.2f, 0}, kForward, 0.11f, 0.04f, 6);
    }
}

void RoadblockMesh(MeshBuilder& mesh) {
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        Slab(mesh, x, 1.96f, 1.25f);
        HazardBand(mesh, {x, 0.95f, 0}, {1.8f, 0.3f, 0.33f});
        mesh.With(kDarkSteel).Cylinder({x, 1.25f, 0}, {x, 1.35f, 0}, 0.09f, 6);
        mesh.With({.rgb = 0xffa01f, .glow = 1.4f}).Cone({x, 1.35f, 0}, {x, 1.55f, 0}, 0.1f, 0.07f, 6);
    }
}

void SpikesMesh(MeshBuilder& mesh) {
    RandomSource chance(5);
    for (const float z : {-1.0f, 0.0f, 1.0f}) {
        mesh.With(kTimber).Box({0, 0.04f, z}, {3, 0.08f, 0.42f});
        for (int i = -3; i <= 3; ++i) {
            // Neighbouring spikes stand on opposite sides of the plank's middle line. The test
            // against 0 also holds for negative i, where i % 2 can be -1.
            const Vector3 foot{0.42f * static_cast<float>(i), 0.08f, z + (i % 2 == 0 ? 0.08f : -0.08f)};
            const Vector3 tip =
                foot + Vector3{chance.Range(-0.08f, 0.08f), chance.Range(0.3f, 0.45f), chance.Range(-0.1f, 0.1f)};
            mesh.With({0xaab0b8, 0, 0x7a2a1c, 0.25f}).Cone(foot, tip, 0.075f, 0, 4);
        }
    }
    for (const float x : {-1.3f, 1.3f}) mesh.With(kDarkSteel).Box({x, 0.025f, 0}, {0.22f, 0.05f, 3});
}

template <std::uint32_t kPostRgb>
void WireMesh(MeshBuilder& mesh) {
    constexpr int kSteps = 88;
    constexpr int kStepsPerTurn = 8;
    MeshBuilder::Points coil;
    for (int i = 0; i <= kSteps; ++i) {
        // Eight steps make a turn, so 88 steps give 11 turns. The coil is centred at 0.55 with a
        // radius of 0.52, and so clears the ground by 0.03.
        const Vector3 outward = Euler(360.0f * static_cast<float>(i) / kStepsPerTurn, 0, 0) * kUp;
        coil.push_back(Vector3{Lerp(-2, 2, static_cast<float>(i) / kSteps), 0.55f, 0} + outward * 0.52f);
        // Three shares no factor with the eight steps of a turn, so the barbs move round the coil
        // instead of lining up along one side.
        if (i % 3 == 0)
            mesh.With(kBareSteel)
                .Cone(coil.back() - kRight * 0.06f, coil.back() + kRight * 0.09f + outward * 0.05f, 0.022f, 0, 3);
    }
    mesh.With(kBareSteel).Pipe(coil, 0.018f, 3);
    mesh.With({.rgb = kPostRgb, .grain = 0.1f}).Beam({-2.15f, 0.62f, 0}, {2.15f, 0.62f, 0}, {0.1f, 0.1f});
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        // Each pair of posts crosses at a height of 0.6, just under the rail. The shift of z * 0.1
        // sets them 0.11 apart along X, so beams 0.1 thick pass side by side.
        for (const float z : {-0.55f, 0.55f}) mesh.Beam({x + z * 0.1f, 0, z}, {x + z * 0.1f, 1.2f, -z}, {0.1f, 0.1f});
    }
}

void TripodMesh(MeshBuilder& mesh) {
    // Its top at 0.85 is where Turret hangs the yoke; change both together.
    mesh.With(kDarkSteel).Cylinder(kUp * 0.35f, kUp * 0.85f, 0.14f);
    for (const float yaw : {60.0f, 180.0f, 300.0f}) {
        const auto turned = mesh.Place({}, {0, yaw, 0});
        mesh.With(kDarkSteel).Pipe({{0, 0.6f, 0.08f}, {0, 0.5f, 0.5f}, {0, 0.04f, 0.72f}}, 0.065f, 4);
        mesh.With(kWarningYellow).Cone({0, 0, 0.72f}, {0, 0.08f, 0.72f}, 0.16f, 0.11f, 6);
    }
}

template <std::uint32_t kRgb>
void YokeMesh(MeshBuilder& mesh) {
    mesh.With(kBareSteel).Cylinder(kZero, kUp * 0.08f, 0.27f, 10);
    mesh.With({kRgb}).Box({0, 0.13f, 0}, {0.6f, 0.1f, 0.34f}, 0.02f);
    // The arms' inner faces are at 0.22 and the head is 0.21 to each side, which leaves 0.01 for
    // it to tilt between them.
    mesh.Mirrored([&] { mesh.Taper({0.26f, 0.36f, 0}, {0.08f, 0.42f, 0.32f}, {1, 0.55f}, 0.015f); });
}

// Laid out round the axis it tilts on, which is the origin. The rocket box and the drum start
// beyond 0.3 to either side, where the yoke's arms end.
template <std::uint32_t kRgb>
void TurretHeadMesh(MeshBuilder& mesh) {
    mesh.With({kRgb}).Profile({{-0.42f, -0.12f}, {0.3f, -0.16f}, {0.38f, 0.06f}, {0.2f, 0.19f}, {-0.36f, 0.17f}}, 0.42f,
                              0.035f);
    mesh.Box({0.46f, 0.06f, 0}, {0.28f, 0.3f, 0.55f}, 0.03f);
    for (const float x : {0.4f, 0.52f}) {
        for (const float y : {0.0f, 0.13f}) mesh.With({0xb02a22}).Cone({x, y, 0.27f}, {x, y, 0.39f}, 0.05f, 0, 6);
    }
    mesh.With(kDarkSteel).Cylinder({-0.31f, 0, -0.05f}, {-0.55f, 0, -0.05f}, 0.22f, 10);
    mesh.Box({0, 0.25f, 0.08f}, {0.17f, 0.13f, 0.26f}, 0.02f);
    mesh.Cone({-0.13f, 0.15f, -0.3f}, {-0.15f, 0.75f, -0.38f}, 0.014f, 0.005f, 4);
    mesh.With(kWarningYellow).Cylinder({-0.55f, 0, -0.05f}, {-0.57f, 0, -0.05f}, 0.1f, 6);
    // The housing's front is at 0.21; the lens sits 0.003 ahead of it so that the two do not
    // flicker.
    mesh.With(kRedLamp).Disc({0, 0.25f, 0.213f}, kForward, 0.045f);
}

// The barrels lie round the Z axis at 0.055 from it, so turning this object about Z spins them in
// place.
void BarrelsMesh(MeshBuilder& mesh) {
    for (int i = 0; i < 4; ++i) {
        const auto turned = mesh.Place({}, {0, 0, 90.0f * static_cast<float>(i)});
        mesh.With(kBareSteel).Cylinder({0, 0.055f, 0}, {0, 0.055f, 0.66f}, 0.026f, 5);
    }
    for (const float z : {0.0f, 0.52f})
        mesh.With(kWarningBlack).Cylinder(kForward * z, kForward * (z + 0.08f), 0.105f, 6);
}

template <std::uint32_t kRgb>
TurretModel Turret(SceneObject& obstacle) {
    Show<TripodMesh>(obstacle);
    // Each part hangs from the one before: turning the base carries the head, and tilting the head
    // carries the barrels. The order of creation follows from that.
    SceneObject& base = obstacle.AddChild("Bearing1", kUp * 0.85f);
    SceneObject& head = base.AddChild("Bearing2", kUp * 0.48f);
    SceneObject& gatling = head.AddChild("Gatling", {0, -0.03f, 0.32f});
    Show<YokeMesh<kRgb>>(base);
    Show<TurretHeadMesh<kRgb>>(head);
    Show<BarrelsMesh>(gatling);
    // The eye is on the base, so it turns with the gun but does not tilt. The muzzle and the
    // rocket port are on the head and follow its aim, yet do not spin with the barrels. The muzzle
    // is 0.04 beyond the barrels' ends, at 0.32 + 0.66 = 0.98.
    return {.base = base,
            .head = head,
            .eye = base.AddChild("Eye", kUp * 0.75f),
            .muzzle = head.AddChild("Muzzle", {0, -0.03f, 1.02f}),
            .rocketPort = head.AddChild("RocketPort", {0.46f, 0.08f, 0.9f}),
            .gatling = gatling};
}

template <void (*kModel)(MeshBuilder&)>
TurretModel Still(SceneObject& obstacle) {
    // Gives a plain mesh function the signature the table needs. The TurretModel it returns has no
    // parts set.
    Show<kModel>(obstacle);
    return {};
}

struct ObstacleDesign {
    // PoolNames and DesignOf read this field by its name.
    std::string_view pool;
    // Written by hand and not measured from the mesh, so it must be changed along with it.
    Vector3 size;
    TurretModel (*build)(SceneObject&);
};

constexpr ObstacleDesign kDesigns[] = {
    {"Barrier", {3.7f, 1.27f, 0.6f}, Still<BarrierMesh>},
    {"Wall", {4.5f, 3.2f, 0.6f}, Still<WallMesh>},
    {"Spikeweed", {3, 0.5f, 3}, Still<SpikesMesh>},
    {"SentryGun", {0.8f, 1.1f, 0.8f}, Turret<0x62703f>},
    {"BarbedWire", {4.2f, 1.1f, 1.1f}, Still<WireMesh<0x7d5a38>>},
    {"BarbedWireAds", {4.2f, 1.1f, 1.1f}, Still<WireMesh<0xd9641c>>},
    {"ObstacleSystem", {6, 1.25f, 0.8f}, Still<RoadblockMesh>},
    {"ObstacleMVP", {0.8f, 1.1f, 0.8f}, Turret<0xd9a52c>},
};

}  // namespace

std::vector<std::string_view> ObstacleNames() { return PoolNames<ObstacleDesign>(kDesigns); }

ObstacleModel BuildObstacle(SceneObject& obstacle, std::string_view poolName) {
    // An unknown name throws here, before anything has been added to the obstacle.
    const ObstacleDesign& design = DesignOf<ObstacleDesign>(kDesigns, poolName, "obstacle");
    return {design.size, design.build(obstacle)};
}

}  // namespace art
