/*
 * Models six weapons from `GunKit` parts and from shapes drawn straight on its mesh builders. Each
 * function paints the body on `frame`, some add a part on `loose`, and what remains is to leave
 * the muzzle, hand and carry settings on the kit. `Barrel` and `Foregrip` write some of those
 * settings themselves, so a value set by hand has to come after them. The table at the end ties
 * each function to its key, and `ExoticDesigns` hands that table out.
 */
#include "content/weapons/gun_kit.h"

namespace art {

using namespace finish;

namespace {

void PlasmaRifle(GunKit& gun) {
    constexpr Paint kPlasma{.rgb = 0x52ff7a, .glow = 1};
    gun.Side({{-32, 0}, {-24, 1}, {-12, 6}, {20, 5}, {20, 18}, {2, 19.5f}, {-10, 15}, {-32, 14}}, 7.4f, kWhite);
    gun.Vents({0, 18}, {11, 14}, 7.4f, 3, kPlasma);
    gun.Block({-34, -31.5f}, {-0.5f, 14.4f}, 7.6f, kPolymer);
    gun.Tube({20, 48}, 11.5f, 2.8f, kBlack);
    gun.Coils({22, 46}, 11.5f, 4.8f, 5, kPlasma);
    gun.Side({{19, 3}, {50, 4}, {50, 6.5f}, {19, 6.5f}}, 5, kPolymer);
    gun.Side({{45, 4}, {58, 7}, {61, 11.5f}, {58, 16}, {45, 18.5f}}, 8, kWhite);
    // Besides the tube this sets the muzzle 2 past its front at the height passed, here {0, 11.5,
    // 65}.
    gun.Barrel({58, 63}, 2.4f, kPlasma, 11.5f);
    gun.Grip(kPolymer);
    gun.loose.With(kPlasma).Cylinder({0, 6, 15}, {0, -4, 17}, 2.4f, 6);
    gun.supportHand = {0, 2, 29};
}

void TeslaGun(GunKit& gun) {
    constexpr Paint kArc{.rgb = 0x9fd4ff, .glow = 1};
    gun.Block({-9, 18}, {5.5f, 17}, 8, kGunmetal);
    gun.frame.With(kBrass).Cylinder({-4.6f, 11.5f, 8}, {4.6f, 11.5f, 8}, 3.6f);
    gun.Tube({18, 52}, 11, 2.4f, kWhite);
    gun.Coils({20, 32}, 11, 7, 3, kCopper);
    gun.Coils({32, 44}, 11, 5.4f, 3, kCopper);
    // The two prongs mirror each other about the bore at y 11: they spread to y 20 and 2 at z 51,
    // then close to 15 and 7 at z 68, where the glowing tips sit.
    for (const float side : {-1.0f, 1.0f}) {
        gun.frame.With(kChrome).Pipe(
            {{0, 11, 44}, {0, 11 + 9 * side, 51}, {0, 11 + 8 * side, 62}, {0, 11 + 4 * side, 68}}, 1.2f, 4);
        gun.frame.With(kArc).Sphere({0, 11 + 4 * side, 68}, 1.9f, 5);
    }
    // Without a `With` of its own the sphere keeps `kArc` from the last pass of the loop, so a
    // change of paint in between would recolour it.
    gun.frame.Sphere({0, 11, 54}, 3.6f, 6);
    for (const float valve : {-3.0f, 4.0f, 11.0f}) gun.loose.With(kArc).Cylinder({0, 17, valve}, {0, 23, valve}, 2, 6);
    gun.Grip(kDarkWood);
    gun.SolidStock(-9, kDarkWood);
    gun.Foregrip(26, 5, kDarkWood);
    // There is no `Barrel` call to place the muzzle, so only z moves, to the prong tips; y stays
    // at the default bore height.
    gun.muzzle.z = 68;
}

void RailGun(GunKit& gun) {
    constexpr Paint kCharge{.rgb = 0x3fa8ff, .glow = 1};
    constexpr Paint kHull{0x3d4a63};
    gun.Side({{-33, -1}, {-26, -1}, {-14, 6}, {12, 6}, {14, 2}, {34, 3}, {34, 18}, {-8, 17}, {-33, 14}}, 7.4f, kHull);
    gun.Vents({12, 32}, {8, 14}, 7.4f, 4, kCharge);
    // The rails are mirror images about y 11: 13.4 pairs with 8.6 and 17.6 with 4.4. The gap of
    // 4.8 leaves room for the glowing strip, which is 2.4 high.
    gun.Side({{33, 13.4f}, {96, 13.4f}, {88, 16.6f}, {33, 17.6f}}, 4.6f, kChrome);
    gun.Side({{33, 8.6f}, {96, 8.6f}, {88, 5.4f}, {33, 4.4f}}, 4.6f, kChrome);
    gun.Block({34, 86}, {9.8f, 12.2f}, 1.8f, kCharge);
    for (const float clamp : {46.0f, 64.0f}) gun.Block({clamp, clamp + 3.5f}, {3.6f, 18.4f}, 6.2f, kHull);
    gun.Scope({-6, 26}, 17.5f);
    gun.Grip(kBlack);
    gun.loose.With(kCharge).Box({0, 1, -19}, {4.4f, 8, 6}, 0.8f);
    gun.muzzle.z = 96;
    gun.supportHand = {0, 1, 28};
}

void BlackHole(GunKit& gun) {
    constexpr Paint kVoid{.rgb = 0xa64dff, .glow = 1};
    constexpr Paint kHull{0x2c2738};
    gun.Side({{-14, 7}, {22, 4}, {22, 19}, {0, 18}, {-14, 14}}, 9, kHull);
    gun.Vents({-2, 19}, {10, 13}, 9, 4, kVoid);
    gun.Tube({20, 25}, 11, 8.5f, kGunmetal);
    for (int i = 0; i < 4; ++i) {
        // The placement holds while `turned` lives, so it needs a name and must stay inside the
        // loop. Within it y counts from the axis at height 11: the claws' inner edge lies 10.5 out
        // around z 38, clear of the sphere of radius 8.
        const auto turned = gun.frame.Place({0, 11, 0}, {0, 0, 90.0f * static_cast<float>(i)});
        gun.Side({{23, 5}, {32, 10.5f}, {44, 10.5f}, {58, 4}, {46, 14}, {30, 14}, {23, 9}}, 3, kHull);
    }
    gun.loose.With(kVoid).Sphere({0, 11, 38}, 8, 8);
    gun.frame.With(kBlack).Pipe({{0, 17, 4}, {0, 26, 8}, {0, 26, 20}, {0, 18, 23}}, 1.4f, 5);
    gun.Grip(kBlack);
    gun.muzzle.z = 58;
    gun.supportHand = {0, 26, 16};
    gun.carry = Carry::Hip;
}

void PushGun(GunKit& gun) {
    constexpr Paint kField{.rgb = 0x4be8f0, .glow = 1};
    gun.frame.With(kWhite).Lathe({0, 12, -14}, {0, 0, 1}, {{3, 0}, {6.5f, 5}, {6.5f, 32}, {4, 38}});
    gun.Coils({0, 16}, 12, 6.9f, 3, kField);
    gun.frame.With(kGunmetal).Cone({0, 12, 23}, {0, 12, 36}, 4, 13, 10);
    // The disc sits 0.1 in front of the cone's end at z 36, so the cone does not hide it.
    gun.frame.With(kField).Disc({0, 12, 36.1f}, {0, 0, 1}, 11, 10);
    gun.frame.With(kChrome).Cone({0, 12, 36}, {0, 12, 46}, 2.4f, 0.6f, 6);
    gun.Side({{-10, 18}, {8, 18}, {-13, 25}}, 1.6f, {0x2b8f9c});
    gun.Grip(kPolymer);
    gun.Foregrip(19, 6, kPolymer);
    gun.muzzle = {0, 12, 46};
}

void Shield(GunKit& gun) {
    MeshBuilder& mesh = gun.frame;
    mesh.With(kPolymer).Box({0, -8, 8}, {38, 128, 3.5f}, 1.4f);
    mesh.Mirrored([&] {
        const auto wing = mesh.Place({18, -8, 8}, {0, 24, 0});
        mesh.With(kBlack).Taper({8, 0, 0}, {18, 122, 3.5f}, {1, 1}, 1.4f);
        mesh.With(kYellow).Box({12, 0, 0}, {3, 104, 4});
    });
    mesh.With(kSteel).Box({0, 38, 8}, {32, 14, 5}, 1);
    // At 5.6 deep against the steel's 5, the pane stands out 0.3 both in front and behind.
    mesh.With({.rgb = 0x8fd0ee, .glow = 0.35f}).Box({0, 38, 8}, {27, 8, 5.6f});
    mesh.With(kWhite).Box({0, 10, 9.8f}, {34, 10, 0.6f});
    for (const float y : {-22.0f, -36.0f, -50.0f}) {
        mesh.With(kYellow).Mirrored([&] { mesh.Beam({0, y - 7, 9.9f}, {15, y, 9.9f}, {0.6f, 5}); });
    }
    // The handle passes through the origin, which is where the firing hand closes.
    mesh.With(kSteel).Pipe({{0, 9, 7}, {0, 7, 0}, {0, -7, 0}, {0, -9, 7}}, 1.5f, 5);
    gun.muzzle = {0, 0, 12};
    gun.supportHand = {};
    gun.carry = Carry::Shield;
}

constexpr WeaponDesign kDesigns[] = {
    {"Plasma Rifle", PlasmaRifle}, {"TeslaGun", TeslaGun}, {"RailGun", RailGun},
    {"BlackHole", BlackHole},      {"PushGun", PushGun},   {"Shield", Shield},
};

}  // namespace

// The span only points into the table, which has static storage, so it stays valid for the whole
// run.
std::span<const WeaponDesign> ExoticDesigns() { return kDesigns; }

}  // namespace art
