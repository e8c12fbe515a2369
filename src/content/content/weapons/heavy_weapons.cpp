/*
 * Models eleven heavy weapons, each by one function that fills a `GunKit`. The body goes on
 * `frame`, and where there is a belt box, tank, rocket, blade or set of chambers, it goes on
 * `loose`. The kit's parts leave muzzle and hand points behind, which the functions then correct
 * by hand where a flash hider, nozzle or warhead reaches further. `DrumLauncher` builds the common
 * half of two launchers before their own parts are added. `HeavyDesigns` exposes the functions
 * through a table of keys.
 */
#include "content/weapons/gun_kit.h"

namespace art {

using namespace finish;

namespace {

void M249(GunKit& gun) {
    gun.Block({-8, 28}, {5.5f, 15}, 7.4f, kPolymer);
    gun.Side({{-4, 14.5f}, {24, 14.5f}, {23, 18.5f}, {6, 18.5f}, {-4, 16.5f}}, 6.6f, kGunmetal);
    gun.Block({28, 47}, {3.5f, 11}, 7.8f, kBlack);
    gun.Block({30, 52}, {11, 15.4f}, 5, kGunmetal);
    gun.Vents({31, 51}, {12.4f, 14}, 5, 6);
    gun.Barrel({47, 72}, 1.6f);
    // The wider second tube swallows the bore disc of the first at z 72.1 and moves the muzzle
    // from 74 to 78, so it has to come second.
    gun.Barrel({68, 76}, 2.1f, kBlack);
    gun.frame.With(kBlack).Pipe({{0, 15, 31}, {0, 23, 29}, {0, 24, 18}}, 1.3f, 4);
    gun.Sights({-4, 59}, 15.5f, 4.5f);
    gun.FoldedBipod({38, 57}, 5);
    gun.Grip(kBlack);
    gun.SolidStock(-8, kBlack);
    gun.Port(14, 7.4f);
    gun.BeltBox({12, 25}, kDarkTan);
    // Neither the belt box nor the bipod places the supporting hand, so it is set here.
    gun.supportHand = {0, 2, 31};
}

void PKM(GunKit& gun) {
    gun.Block({-7, 32}, {6, 14}, 6.6f, kGunmetal);
    gun.Side({{-6, 13.5f}, {27, 13.5f}, {26, 17.5f}, {12, 17.5f}, {8, 16}, {-6, 16}}, 6, kBlack);
    gun.Barrel({32, 84}, 1.6f, kPolymer, 12);
    gun.frame.With(kBlack).Cone({0, 12, 82}, {0, 12, 90}, 1.7f, 2.7f, 6);
    // The flash hider is a plain cone that leaves the muzzle alone. Its front is at 90, so z goes
    // 2 beyond, as `Barrel` would do; the height of 12 from `Barrel` stays.
    gun.muzzle.z = 92;
    gun.Tube({32, 62}, 7.8f, 1.4f, kGunmetal);
    gun.frame.With(kSteel).Pipe({{0, 13, 35}, {0, 21, 36}, {0, 21, 39}}, 0.9f, 4);
    gun.Tube({38, 49}, 21, 1.8f, kWood);
    gun.Sights({-3, 80}, 15.5f, 4);
    gun.FoldedBipod({42, 61}, 6);
    gun.Grip(kDarkWood);
    gun.SkeletonStock(-7, kWood);
    gun.Port(16, 6.6f);
    gun.BeltBox({12, 27}, kOlive);
    gun.supportHand = {0, 4, 32};
}

void ChainGun(GunKit& gun) {
    constexpr float kAxis = 10;
    gun.Tube({4, 34}, kAxis, 8, kPolymer);
    gun.Coils({10, 34}, kAxis, 8.6f, 2, kYellow);
    gun.Block({-9, 6}, {6, 16}, 9, kGunmetal);
    gun.frame.With(kBlack).Pipe({{-7, 14, 26}, {-7, 25, 26}, {7, 25, 26}, {7, 14, 26}}, 1.5f, 5);
    gun.frame.With(kOlive).Cylinder({0, -7, 12}, {0, -7, 32}, 9.5f, 10);
    // The width of 19 is the diameter of the olive drum, and the slots lie 2 above and below its
    // axis at y -7.
    gun.Vents({13, 31}, {-9, -5}, 19, 5, kBrass);
    gun.Grip(kBlack);
    for (int i = 0; i < 6; ++i) {
        // Unlike other loose parts, the barrels are built round the origin, because `spinAxis`
        // says where that origin sits on the gun. Six turns of 60 degrees close the ring.
        const auto turned = gun.loose.Place({}, {0, 0, 60.0f * static_cast<float>(i)});
        gun.loose.With(kSteel).Cylinder({0, 4.4f, 0}, {0, 4.4f, 52}, 1.5f, 5);
    }
    for (const float clamp : {2.0f, 28.0f, 45.0f}) {
        // A radius of 6.9 encloses the barrels, which reach 4.4 + 1.5 = 5.9 from the axis.
        gun.loose.With(kBlack).Cylinder({0, 0, clamp}, {0, 0, clamp + 3.5f}, 6.9f, 6);
    }
    gun.spinAxis = Vector3{0, kAxis, 34};
    // Barrels 52 long starting at z 34 end at 86, and the muzzle lies 2 beyond. Moving `spinAxis`
    // means moving this too.
    gun.muzzle = {0, kAxis, 88};
    gun.ejectionPort = Vector3{8, kAxis, 16};
    gun.supportHand = {-2, 25, 26};
    gun.carry = Carry::Hip;
}

void M79(GunKit& gun) {
    gun.Block({2, 15}, {5, 14.5f}, 6.4f, kGunmetal);
    gun.Barrel({14, 50}, 3.9f, kPolymer, 11.5f);
    gun.Side({{15, 4.5f}, {35, 5.5f}, {37, 10}, {15, 10}}, 8.2f, kWood);
    gun.Block({28, 29.5f}, {15, 24}, 3.6f, kBlack);
    gun.Block({46, 48}, {15, 17.5f}, 1.4f, kBlack);
    // Brings its own trigger, so `Grip` is not called.
    gun.WristStock(kWood);
    gun.supportHand = {0, 3, 26};
}

/// A launcher with six chambers round a drum.
void DrumLauncher(GunKit& gun, Paint body, Paint drum) {
    gun.Block({-5, 12}, {5, 15}, 6, body);
    gun.Block({8, 36}, {14.5f, 17.5f}, 5, body);
    // The plates cap the chambers at both ends. Their radius of 9.8 covers the chambers' reach of
    // 5.8 + 3.3 = 9.1.
    for (const float plate : {10.0f, 28.0f}) gun.Tube({plate, plate + 2.4f}, 5.5f, 9.8f, body);
    for (int i = 0; i < 6; ++i) {
        // Chambers sit 5.8 from an axis at y 5.5, so the top one comes to y 11.3, nearly level
        // with the bore at 11. `turned` must outlive the drawing call, as the placement ends with
        // it.
        const auto turned = gun.loose.Place({0, 5.5f, 0}, {0, 0, 60.0f * static_cast<float>(i)});
        gun.loose.With(drum).Cylinder({0, 5.8f, 12}, {0, 5.8f, 28}, 3.3f, 6);
    }
    gun.Grip(kBlack);
}

void M32(GunKit& gun) {
    DrumLauncher(gun, kTan, kDarkTan);
    // The barrel starts inside the front plate, which ends at z 30.4, so no gap shows.
    gun.Barrel({30, 58}, 3.5f, kBlack);
    gun.Block({31, 48}, {6.5f, 15.5f}, 8.4f, kTan);
    gun.Vents({32, 47}, {10, 12}, 8.4f, 4);
    gun.RedDot(17, 17.5f);
    gun.Foregrip(35, 7, kBlack);
    gun.TelescopicStock(-5, kTan);
}

void MGL(GunKit& gun) {
    constexpr Paint kMedic{.rgb = 0x35d46a, .glow = 0.7f};
    DrumLauncher(gun, kWhite, {0x3f9c63});
    gun.Barrel({30, 50}, 4.2f, kWhite);
    gun.Tube({44, 47}, 11, 4.6f, kMedic);
    gun.Block({12, 26}, {17, 29}, 3, kWhite);
    // The two bars cross at z 19, y 23, the middle of the white plate. They are 3.6 wide against
    // its 3, which lifts the cross 0.3 off both sides.
    gun.Block({17.5f, 20.5f}, {18.5f, 27.5f}, 3.6f, kMedic);
    gun.Block({14.5f, 23.5f}, {21.5f, 24.5f}, 3.6f, kMedic);
    gun.Foregrip(34, 7, kBlack);
    gun.SkeletonStock(-5, kWhite);
}

void Napalm(GunKit& gun) {
    gun.Block({-8, 20}, {5.5f, 16}, 7.4f, kPolymer);
    gun.Tube({16, 50}, 11.5f, 5.2f, kRed);
    gun.Coils({22, 48}, 11.5f, 5.6f, 3, kBlack);
    gun.frame.With(kGunmetal).Cone({0, 11.5f, 49}, {0, 11.5f, 59}, 4.4f, 6.8f);
    gun.frame.With({.rgb = 0xff7a1c, .glow = 1}).Disc({0, 11.5f, 59.1f}, {0, 0, 1}, 5);
    // The tank is 4.6 in radius round y 21, so its underside at 16.4 just clears the receiver's
    // top at 16. It spans z -4 to 21, and the copper pipe starts inside its front end.
    gun.loose.With(kYellow).Lathe({0, 21, -4}, {0, 0, 1}, {{2, 0}, {4.6f, 3}, {4.6f, 22}, {2, 25}});
    gun.frame.With(kCopper).Pipe({{0, 21, 20}, {0, 22, 28}, {0, 16, 33}}, 1.1f, 5);
    gun.Grip(kBlack);
    gun.Foregrip(29, 7, kBlack);
    gun.SolidStock(-8, kRed);
    // The nozzle is a cone and sets no muzzle, so the point is given in full, 2 past its rim at z
    // 59.
    gun.muzzle = {0, 11.5f, 61};
}

void Destroyer(GunKit& gun) {
    constexpr float kAxis = 20;
    gun.Tube({-48, 52}, kAxis, 6.4f, kOlive);
    gun.frame.With(kBlack).Cone({0, kAxis, -47}, {0, kAxis, -64}, 6, 10);
    // This disc faces backward, so it closes the rear cone with a dark opening.
    gun.frame.With(kBore).Disc({0, kAxis, -64.1f}, {0, 0, -1}, 8.4f);
    gun.Barrel({48, 57}, 7.8f, kBlack, kAxis);
    gun.Tube({38, 41}, kAxis, 6.7f, kYellow);
    gun.Tube({-30, -10}, kAxis, 7.1f, kDarkTan);
    gun.Block({-4, 30}, {6, 15}, 5, kPolymer);
    gun.frame.With(kBlack).Box({-9, 25, 14}, {6, 7, 15}, 1);
    // Slightly longer than the black box round it, so the lens shows at both ends.
    gun.frame.With(kLens).Box({-9, 25, 14}, {3.6f, 4.4f, 15.4f});
    gun.Sights({8, 46}, 27, 4);
    gun.loose.With(kRed).Cone({0, kAxis, 57}, {0, kAxis, 70}, 5.2f, 0.8f);
    gun.Grip(kBlack);
    gun.Foregrip(25, 7, kBlack);
    // `Barrel` left the muzzle at z 59, inside the rocket. Only z moves to the rocket's tip at 70;
    // the height of the tube, 20, is kept.
    gun.muzzle.z = 70;
}

void M50T(GunKit& gun) {
    gun.Side({{-9, 6}, {26, 5}, {26, 16}, {-4, 17}, {-9, 14}}, 8, kYellow);
    // A prism's outline is in (x, z) and the last two numbers are its bottom and top, unlike the
    // side views elsewhere. The body flares from 8 to 22 wide, and the vents below use that 22
    // because they start at z 36, where it is reached.
    gun.frame.With(kYellow).Prism({{-4, 22}, {4, 22}, {11, 36}, {11, 50}, {-11, 50}, {-11, 36}}, 7, 15);
    gun.Vents({36, 50}, {7, 15}, 22, 3, kBlack);
    gun.Block({49, 53}, {6, 16}, 24, kBlack);
    gun.frame.With(kBore).Box({0, 11, 52}, {19, 4.5f, 2.4f});
    gun.Vents({-4, 22}, {9, 13}, 8, 5, kBlack);
    // Two discs 2.8 thick cover y 17 to 19.8 and 20.4 to 23.2, which leaves a thin gap between
    // them.
    for (const float y : {17.0f, 20.4f}) gun.loose.With(kOlive).Cylinder({0, y, 14}, {0, y + 2.8f, 14}, 8);
    gun.loose.With({.rgb = 0xff3020, .glow = 1}).Cylinder({0, 23, 14}, {0, 24.5f, 14}, 1.8f, 6);
    gun.Grip(kBlack);
    gun.Foregrip(27, 7, kBlack);
    gun.TelescopicStock(-9, kBlack);
    gun.muzzle.z = 55;
}

void DeathSaw(GunKit& gun) {
    constexpr Paint kOrange{0xe8701c};
    gun.Side({{-12, 6}, {30, 3}, {34, 11}, {28, 20}, {0, 20}, {-12, 15}}, 10, kOrange);
    gun.Vents({2, 24}, {9, 16}, 10, 6);
    gun.frame.With(kBlack).Pipe({{0, 19, 2}, {0, 27, 6}, {0, 27, 22}, {0, 19, 26}}, 1.5f, 5);
    // The arms run at x 3 on both sides, which leaves the blade, 1 thick, free between them.
    gun.frame.With(kPolymer).Mirrored([&] { gun.frame.Beam({3, 11, 28}, {3, 11, 52}, {2, 7}); });
    gun.Side({{28, 19}, {36, 28}, {52, 30}, {52, 26}, {39, 24}, {33, 14}}, 4, kOrange);
    // A prism lies flat by default; the quarter turn about z stands the blade on edge. The name
    // keeps the placement in force for the next line.
    const auto upright = gun.loose.Place({0, 11, 48}, {0, 0, 90});
    gun.loose.With(kChrome).Prism(StarOutline(12, 11, 14.5f), -0.5f, 0.5f);
    gun.Grip(kBlack);
    gun.muzzle.z = 60;
    gun.supportHand = {0, 27, 17};
    gun.carry = Carry::Hip;
}

void Flamer(GunKit& gun) {
    gun.Block({-10, 18}, {6, 15}, 6.4f, kGunmetal);
    gun.Tube({18, 48}, 11, 2.2f, kSteel);
    gun.Barrel({44, 68}, 4.4f, kBlack);
    gun.Vents({46, 66}, {9.8f, 12.2f}, 8.2f, 5, {.rgb = 0xff7a1c, .glow = 0.9f});
    gun.frame.With(kCopper).Pipe({{0, 2, 34}, {0, 3.5f, 66}, {0, 7, 72}}, 0.9f, 4);
    // The flame narrows to a point at y 11, on the bore line and ahead of the muzzle at z 70.
    gun.frame.With({.rgb = 0x5ab4ff, .glow = 1}).Cone({0, 7, 72}, {0, 11, 77}, 1.5f, 0, 5);
    gun.frame.With(kBlack).Pipe({{0, 12, 32}, {0, 22, 30}, {0, 22, 18}, {0, 14, 15}}, 1.4f, 5);
    gun.loose.With(kRed).Mirrored([&] {
        gun.loose.Lathe({4.8f, 1.5f, 12}, {0, 0, 1}, {{2, 0}, {5, 3}, {5, 22}, {2, 25}});
    });
    // The tanks reach 4.8 + 5 = 9.8 to each side, so a strap 20.4 wide wraps round both.
    gun.Block({22, 25}, {-4, 9}, 20.4f, kBlack);
    gun.Grip(kBlack);
    gun.supportHand = {0, 22, 24};
    gun.carry = Carry::Hip;
}

// `DrumLauncher` cannot be listed, as it takes two paints beyond the kit.
constexpr WeaponDesign kDesigns[] = {
    {"M249", M249}, {"PKM", PKM},           {"ChainGun", ChainGun}, {"M79", M79},
    {"M32", M32},   {"MGL", MGL},           {"Napalm", Napalm},     {"Destroyer", Destroyer},
    {"M50T", M50T}, {"DeathSaw", DeathSaw}, {"Flamer", Flamer},
};

}  // namespace

// The view does not own the table, but the table lives as long as the program.
std::span<const WeaponDesign> HeavyDesigns() { return kDesigns; }

}  // namespace art
