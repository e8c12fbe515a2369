/*
 * Builds what the mini game and the zones contain: the island with its camera and coin, the
 * portal, and the player's template. Functions that take a `MeshBuilder` just draw; the others
 * create scene objects, hang the meshes on children and hand those to the components that drive
 * them. Meshes shown through `art::Show` are shared, while the island's is modelled for the
 * colours it is given. Drawing and colliders both read `kTrees`, which keeps them in step.
 */
#include "content/samples/mini_models.h"

#include "content/props/prop_parts.h"
#include "content/ui/ui.h"
#include "engine/physics/character_controller.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "net/manager.h"
#include "samples/mini_game/floating_label.h"
#include "samples/mini_game/mini_coin.h"
#include "samples/mini_game/mini_player_controller.h"
#include "samples/mini_game/synced_pose.h"
#include "samples/world/zone_portal.h"

namespace content {
namespace {

using art::MeshBuilder;

// An odd number puts the middle of a tile, not a seam, at the origin. The side is 13 * 2 = 26, so
// the rim lies at 13.
constexpr int kTilesASide = 13;
constexpr float kTileSize = 2;
constexpr float kIslandSide = kTilesASide * kTileSize;
// The second number is the position along Z. Each tree stands at least 11 out on one axis, which
// leaves the middle to the players and the place at (0, 11) to the portal.
constexpr Vector2 kTrees[] = {{-11, 11}, {-7.5f, 11.5f}, {-11.5f, 5}, {-11, -3}, {-11.5f, -9},
                              {11, 11},  {6.5f, 11.3f},  {11.4f, 3},  {11, -7}};
constexpr Vector2 kRocks[] = {{-4.5f, 11.6f}, {-11.3f, 1}, {11.2f, 7}, {11.5f, -2}, {-8, -11.4f}, {7, -11.5f}};
// Slightly above the grass, whose top is at 0, so that no one starts inside the ground.
constexpr Vector3 kStartPositions[] = {{-6, 0.1f, -6}, {-2, 0.1f, -6}, {2, 0.1f, -6}, {6, 0.1f, -6}};
constexpr art::Paint kStone{.rgb = 0x8d9096, .grain = 0.1f};
constexpr art::Paint kWood{.rgb = 0x6b4a2f, .grain = 0.08f};

void Ground(MeshBuilder& mesh, IslandColors colors) {
    for (int x = 0; x < kTilesASide; ++x) {
        for (int z = 0; z < kTilesASide; ++z) {
            // Tile 0 is centred at 0.5 * 2 - 13 = -12 and tile 12 at 12, so the tiles reach
            // exactly to the rim on both sides.
            const Vector2 middle = (Vector2(x, z) + 0.5f) * kTileSize - kIslandSide / 2;
            mesh.With({.rgb = colors.grass, .grain = 0.03f}).Tint(kWhite.Shaded((x + z) % 2 == 0 ? 1 : 0.92f));
            // Half of the height of 0.4 lies above the centre at -0.2, which puts the surface at
            // 0. Props, colliders and start positions count on that level.
            mesh.Box({middle.x, -0.2f, middle.y}, {kTileSize, 0.4f, kTileSize});
        }
    }
    mesh.Tint(kWhite).With({.rgb = 0x77583c, .grain = 0.12f});
    // The soil in sections from the bottom up: 6 wide at -7, 21 at -3 and 25.6 under the grass,
    // which overhangs it by 0.2 on each side.
    mesh.Loft({{{0, -7, 0}, {6, 6}}, {{0, -3, 0}, {21, 21}}, {{0, -0.4f, 0}, Vector2(kIslandSide - 0.4f)}}, 16, 0.95f);
    for (const Vector2& tree : kTrees) {
        // The turn comes from the position, so the trees differ from each other but look the same
        // in each build and in each process.
        const auto here = mesh.Place({tree.x, 0, tree.y}, {0, tree.x * 40, 0});
        mesh.With(kWood).Cylinder({0, 0, 0}, {0, 1.4f, 0}, 0.28f, 6);
        mesh.With({.rgb = colors.leaves, .grain = 0.1f})
            .Cone({0, 1.1f, 0}, {0, 3.3f, 0}, 1.4f)
            .Cone({0, 2.3f, 0}, {0, 4.3f, 0}, 1);
    }
    for (const Vector2& rock : kRocks) mesh.With(kStone).Ellipsoid({rock.x, 0.15f, rock.y}, {0.8f, 0.55f, 0.65f}, 6);
}

void Coin(MeshBuilder& mesh) {
    mesh.With({.rgb = 0xf2b822, .glow = 0.35f}).Torus({}, kForward, 0.55f, 0.11f, 16);
    mesh.With({.rgb = 0xffd85a, .glow = 0.45f}).Cylinder({0, 0, -0.06f}, {0, 0, 0.06f}, 0.52f, 16);
}

/// A rabbit, white so that a tint colours it.
void Rabbit(MeshBuilder& mesh) {
    mesh.With({0xf4f1ea})
        .Ellipsoid({0, 0.62f, 0}, {0.48f, 0.6f, 0.44f}, 10)
        .Sphere({0, 1.4f, 0.08f}, 0.38f, 10)
        .Sphere({0, 0.4f, -0.48f}, 0.17f);
    // Ear, foot, arm and eye are given for +X, and the mirror adds the other side. What lies on
    // the middle line stays outside, or it would be drawn twice.
    mesh.Mirrored([&] {
        mesh.With({0xf4f1ea})
            .Ellipsoid({0.17f, 2, 0}, {0.11f, 0.4f, 0.07f}, 6)
            .Ellipsoid({0.24f, 0.1f, 0.22f}, {0.16f, 0.1f, 0.3f}, 6);
        mesh.Ellipsoid({0.46f, 0.85f, 0.2f}, {0.11f, 0.11f, 0.26f}, 6);
        mesh.With({0x1c1c22}).Sphere({0.16f, 1.5f, 0.39f}, 0.055f, 6);
    });
    mesh.With({0xe58b9a}).Sphere({0, 1.37f, 0.45f}, 0.055f, 6);
}

void Carrot(MeshBuilder& mesh) {
    mesh.With({0xf07a1c}).Cone({0, 0, 0}, {0, 0.25f, 0.85f}, 0.14f, 0.02f);
    mesh.With({0x4f9e3a}).Cone({0, 0, 0}, {0, -0.08f, -0.35f}, 0.03f, 0.14f, 5);
}

// Lies 0.03 above the feet so that the grass does not flicker through it. It sets no paint, as its
// look comes from the tint on the renderer.
void Arrow(MeshBuilder& mesh) { mesh.Sheet({{0, 0.03f, 1.6f}, {0.45f, 0.03f, 0.85f}, {-0.45f, 0.03f, 0.85f}}); }

void FlagPole(MeshBuilder& mesh) { mesh.With(kWood).Cylinder({0, 0, 0}, {0, 2, 0}, 0.03f, 5); }

// A mesh apart from the pole, because `MiniPlayerController` is handed the cloth's renderer alone.
void FlagCloth(MeshBuilder& mesh) { mesh.Sheet({{0, 2, 0}, {0, 1.75f, -0.8f}, {0, 1.5f, 0}}); }

void Gateway(MeshBuilder& mesh) {
    mesh.With(kStone).Torus({0, 1.7f, 0}, kForward, 1.7f, 0.3f, 14, 5).Box({0, 0.1f, 0}, {3.6f, 0.2f, 1.4f}, 0.05f);
    // The ring's inner edge is at 1.7 - 0.3 = 1.4, so a disc of radius 1.5 ends inside the stone
    // and leaves no gap.
    mesh.With({.rgb = 0x58b7ff, .glow = 1.1f}).Cylinder({0, 1.7f, -0.03f}, {0, 1.7f, 0.03f}, 1.5f, 14);
}

FloatingLabel& AddLabel(SceneObject& object, float height) {
    auto& label = object.AddChild("Name", kUp * height).Add<FloatingLabel>();
    // A recipe for a widget that is made later, so it captures nothing from this call.
    label.LabelTemplate = {"Name", [](SceneObject& widget) {
                               auto& text = ui::Node(widget).Add<Label>();
                               text.bold = true;
                               text.outline = kBlack;
                           }};
    return label;
}

void BuildCoin() {
    auto& object = Scene::Create("Coin");
    object.SetPosition({0, 0.9f, 2});
    // A trigger reports who touches it without blocking the way. Centred at 0.9, it spans heights
    // from 0.2 to 1.6.
    object.Add<SphereCollider>(0.7f).isTrigger = true;
    object.Add<SyncedPose>().Follow.jumpBeyond = 0;
    // The component gets the child, so it can turn or hide the shape without touching the trigger
    // or the synced pose on the root.
    object.Add<MiniCoin>().Shape = art::Show<Coin>(object.AddChild("Shape")).Object();
}

void BuildMiniPlayer(SceneObject& object) {
    // A capsule 1.8 high with its centre at 0.9 puts the feet at the object's origin, where the
    // start positions and the arrow expect them.
    object.Add<CharacterController>(0.45f, 1.8f, kUp * 0.9f);
    auto& player = object.Add<MiniPlayerController>();
    object.Add<SyncedPose>();
    player.CurrentPlayerColor = Color::Hex(0xFFB066);
    player.Shape = art::Show<Rabbit>(object.AddChild("Shape"));
    player.Direction =
        art::Show<Arrow>(object.AddChild("Direction"), Material::Make({.blend = Blend::Alpha, .unlit = true}));
    player.Direction->tint = kWhite.WithAlpha(0.25f);
    player.Direction->castShadows = false;
    player.Weapon = object.AddChild("Weapon", {0.5f, 0.85f, 0.4f});
    art::Show<Carrot>(player.Weapon->AddChild("carrot"));
    auto& pole = object.AddChild("FlagPole", {-0.25f, 0.5f, -0.42f});
    art::Show<FlagPole>(pole);
    player.Flag = art::Show<FlagCloth>(pole.AddChild("Flag"));
    player.NameLabel = AddLabel(object, 1.9f);
}

}  // namespace

void BuildIsland(IslandColors colors) {
    auto& island = Scene::Create("Island");
    // The colours must be captured, and a capturing lambda cannot be the template argument of
    // `art::Show`. The mesh is therefore modelled on each call.
    island.Add<MeshRenderer>(art::Model([colors](MeshBuilder& mesh) { Ground(mesh, colors); })).isStatic = true;
    // Two units high and centred one below the origin, so its top is level with the tiles at 0.
    island.Add<BoxCollider>(Vector3{kIslandSide, 2, kIslandSide}, -kUp);
    // With its centre at 1 and a height of 4, each capsule runs from -1 to 3. At 0.6 it is wider
    // than the trunk of 0.28, which keeps players out of the bark.
    for (const Vector2& tree : kTrees) island.Add<CapsuleCollider>(0.6f, 4.0f, Vector3{tree.x, 1, tree.y});
    for (const Vector3& start : kStartPositions) island.AddChild("Start", start).Add<net::StartPosition>();
    island.Add<Atmosphere>(AtmosphereSettings{.sunElevation = 55, .fogColor = Color::Hex(0x8FBBE0), .fogStart = 45});

    auto& view = Scene::Create("Camera");
    view.SetPosition({0, 20, -25});
    view.LookAt({0, 0, -2});
    view.Add<Camera>().fieldOfView = 42;
    view.Add<Antialiasing>();
    BuildCoin();
}

void BuildPortal(const std::string& title, const std::string& zoneId) {
    auto& object = Scene::Create("Portal");
    object.SetPosition({0, 0, 11});
    art::Show<Gateway>(object);
    // Reaches from 0.2, the top of the step, to 3.2, and at 2.6 wide it stays within the ring.
    // Players walk through it and set off the `ZonePortal` on the same object.
    object.Add<BoxCollider>(Vector3{2.6f, 3, 1}, kUp * 1.7f).isTrigger = true;
    auto& portal = object.Add<ZonePortal>();
    portal.Title = title;
    portal.ZoneId = zoneId;
    portal.NameLabel = AddLabel(object, 3.2f);
}

// Wraps the recipe for the network, which creates the players from it. The lone host and the
// members of a room all take it from here.
Template MiniPlayer() { return net::Spawnable({"MiniPlayer", BuildMiniPlayer}); }

}  // namespace content
