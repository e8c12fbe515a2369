/*
 * Models twelve rifles, each as a side view of receiver, fore-end, barrel, sights, stock and
 * magazine on a `GunKit`. The functions share no state but the kit they are given. Parts are
 * placed to overlap a little, so that no gaps show between them. Where several calls set the
 * muzzle, the foremost part comes last and its value stands. `AntiMaterielRifle` builds the common
 * body of the last two rifles, and `RifleDesigns` returns the table that pairs keys with
 * functions.
 */
#include "content/weapons/gun_kit.h"

namespace art {

using namespace finish;

namespace {

void M4A1(GunKit& gun) {
    gun.Block({-7, 21}, {6, 14.5f}, 5.4f, kPolymer);
    // The magazine well: it spans z 11 to 20 round a magazine from 12 to 19, and has to move along
    // with it.
    gun.Block({11, 20}, {1, 7}, 5, kPolymer);
    gun.Tube({21, 42}, 11, 3.8f, kBlack);
    gun.Coils({23, 42}, 11, 4.2f, 4, kPolymer);
    gun.Barrel({42, 60}, 1.3f);
    // The flash hider covers the end of the thin barrel together with its bore disc, and moves the
    // muzzle from z 62 to 65.
    gun.Barrel({57, 63}, 1.9f, kBlack);
    // The outline dips in from below, which leaves an opening between the receiver and the handle
    // from y 14.5 to 17.5.
    gun.Side({{-4, 14}, {-1, 14}, {0, 17.5f}, {14, 17.5f}, {15, 14}, {18, 14}, {16, 19.5f}, {-4, 20.5f}}, 2.7f, kBlack);
    gun.Side({{43, 11}, {49, 11}, {48, 20}, {46.5f, 20}}, 1.4f, kBlack);
    gun.Grip(kBlack);
    gun.Port(11, 5.4f);
    gun.TelescopicStock(-7, kBlack);
    gun.Magazine({12, 19}, 21, 20, kSteel);
}

void Burst16(GunKit& gun) {
    gun.Block({-7, 21}, {6, 14.5f}, 5.4f, kGunmetal);
    gun.Block({11, 20}, {1, 7}, 5, kGunmetal);
    // Three sides make the fore-end triangular; it tapers from 6.2 to 4 towards the muzzle.
    gun.frame.With(kOlive).Cone({0, 10.5f, 21}, {0, 10.5f, 53}, 6.2f, 4, 3);
    gun.Barrel({53, 76}, 1.3f);
    gun.Barrel({73, 79}, 1.8f, kBlack);
    gun.Side({{-4, 14}, {0, 14}, {1, 18}, {15, 18}, {16, 14}, {19, 14}, {17, 20}, {-4, 21}}, 2.7f, kGunmetal);
    gun.Side({{54, 11}, {61, 11}, {60, 21}, {58.5f, 21}}, 1.4f, kBlack);
    gun.Grip(kOlive);
    gun.Port(11, 5.4f);
    gun.SolidStock(-7, kOlive);
    // Bent by only 4 degrees, so it looks almost straight.
    gun.Magazine({12, 19}, 14, 4, kSteel);
}

void AKM(GunKit& gun) {
    gun.Side({{-7, 6}, {24, 6}, {24, 15}, {-3, 15}, {-7, 12}}, 5.4f, kGunmetal);
    gun.Side({{24, 5.5f}, {42, 7}, {42, 12}, {24, 12}}, 6, kWood);
    gun.Tube({27, 41}, 14.3f, 2.3f, kWood);
    gun.Tube({41, 53}, 14.3f, 1.2f, kBlack);
    gun.Block({51, 54}, {10, 15.5f}, 2.6f, kBlack);
    gun.Barrel({42, 68}, 1.3f);
    gun.Sights({21, 65}, 15, 3.5f);
    gun.Grip(kDarkWood);
    gun.Port(14, 5.4f);
    // Drawn by hand because none of the kit's stocks has this drop; it still ends at z -33 like
    // theirs.
    gun.Side({{-6, 12}, {-6, 6.5f}, {-32, -4}, {-33, 9}, {-15, 9.5f}}, 5, kWood);
    // The strongest bend here: three sections of 9 head 8.7, 26 and 43.3 degrees forward, which
    // carries the foot about 11.5 ahead of the top and 23.5 below it.
    gun.Magazine({13, 20.5f}, 27, 52, {0xb0542a});
}

void AK12(GunKit& gun) {
    gun.Block({-7, 24}, {6, 15}, 5.4f, kBlack);
    gun.Side({{24, 6}, {46, 8}, {46, 15}, {24, 15}}, 6, kPolymer);
    gun.Vents({26, 45}, {11.5f, 13.3f}, 6, 5);
    // One rail can span both parts because receiver and fore-end share a top at y 15.
    gun.Rail({-5, 45}, 15);
    gun.Barrel({46, 64}, 1.3f);
    // Must follow `Barrel`, whose muzzle at z 66 lies inside the brake; this moves it to 72.
    gun.Brake({61, 70}, 3.8f);
    gun.Sights({-4, 56}, 16, 3.5f);
    gun.Grip(kPolymer);
    gun.Port(14, 5.4f);
    gun.TelescopicStock(-7, kPolymer);
    gun.Magazine({13, 20.5f}, 25, 38, kGunmetal);
}

void Scar(GunKit& gun) {
    gun.Block({-7, 46}, {8, 16}, 6, kTan);
    gun.Side({{-5, 9}, {-4, 5.5f}, {11, 5.5f}, {11, 1}, {21, 2}, {22, 9}}, 5.2f, kDarkTan);
    gun.Vents({28, 44}, {12, 14}, 6, 3);
    gun.Block({26, 45}, {6.5f, 9}, 6.6f, kBlack);
    gun.Rail({-5, 45}, 16);
    // The base of the rear sight reaches down to y 17, into the rail, whose top is at 17.4.
    gun.Sights({-4, 45}, 18, 3.5f);
    gun.Barrel({46, 62}, 1.4f);
    gun.Barrel({58, 66}, 2, kBlack);
    gun.Grip(kDarkTan);
    gun.Port(12, 6);
    gun.Side({{-7, 15}, {-7, 7}, {-20, 7}, {-25, -2}, {-33, -2}, {-33, 15}, {-24, 17.5f}, {-13, 17.5f}}, 5.4f, kTan);
    gun.Block({-35, -32.8f}, {-2.4f, 15}, 5.6f, kBlack);
    gun.Magazine({12, 20}, 19, 12, kBlack);
}

void FAL(GunKit& gun) {
    gun.Side({{-8, 6}, {25, 6}, {25, 14.5f}, {-4, 15}, {-8, 13}}, 5.2f, kGunmetal);
    gun.Side({{25, 6}, {55, 8.5f}, {55, 14.5f}, {25, 15}}, 5.8f, kBlack);
    gun.Vents({38, 53}, {11.5f, 13}, 5.8f, 3, kSteel);
    gun.Barrel({55, 76}, 1.2f);
    gun.Barrel({72, 84}, 1.7f, kBlack);
    gun.frame.With(kSteel).Pipe({{0, 14, 24}, {0, 19.5f, 22}, {0, 19.5f, 12}}, 0.9f, 4);
    gun.Sights({-6, 59}, 15, 3);
    gun.Grip(kBlack);
    gun.Port(14, 5.2f);
    gun.Side({{-7, 13}, {-7, 6.5f}, {-34, -3}, {-34, 11}, {-20, 13}, {-15, 11}}, 5, kBlack);
    // With no curve the sections hang straight down, from y 7 to -11.
    gun.Magazine({12, 21}, 18, 0, kSteel);
}

void HK417(GunKit& gun) {
    gun.Block({-7, 23}, {6, 15.5f}, 6, kBlack);
    gun.Block({11, 22}, {1, 7}, 5.4f, kBlack);
    gun.Block({23, 52}, {7, 15.5f}, 6.8f, kTan);
    gun.Vents({25, 50}, {10.2f, 12.4f}, 6.8f, 6);
    gun.Rail({-5, 51}, 15.5f);
    // The rail's top is at y 16.9, so the sight sinks in by 0.1 rather than floating.
    gun.RedDot(8, 16.8f);
    gun.Barrel({52, 66}, 1.5f);
    gun.Brake({63, 70}, 4);
    gun.Grip(kTan);
    // Moves the supporting hand from its default to {0, 1, 30}, on the grip.
    gun.Foregrip(30, 7, kBlack);
    gun.Port(11, 6);
    gun.TelescopicStock(-7, kTan);
    gun.Magazine({12, 21}, 18, 9, {0xc9975a});
}

void VPR(GunKit& gun) {
    constexpr Paint kCrimson{0x9c1626};
    constexpr Paint kBlood{.rgb = 0xff2438, .glow = 0.9f};
    gun.Side({{-31, 0}, {-24, 0}, {-12, 5}, {26, 5}, {44, 9}, {40, 15}, {-31, 16}}, 6.6f, kCrimson);
    gun.Block({-33, -30.5f}, {-1, 16.4f}, 7, kBlack);
    gun.Side({{14, 5.5f}, {19, 5.5f}, {12, -7.5f}, {0, -7.5f}, {0, -5.5f}, {10, -5.5f}}, 2.6f, kBlack);
    gun.Vents({20, 38}, {10, 12}, 6.6f, 4, kBlood);
    gun.Tube({-4, 16}, 19.5f, 2.6f, kBlood);
    for (const float cap : {-7.0f, 15.0f}) gun.Block({cap, cap + 4}, {15, 23}, 6, kBlack);
    gun.Barrel({40, 56}, 1.6f, kBlack);
    gun.Side({{36, 8}, {42, 9}, {52, 1}}, 1.4f, kChrome);
    gun.Grip(kBlack);
    // The action lies behind the firing hand: the port is at z -16, the middle of the magazine
    // that spans -20 to -12. The two must move together.
    gun.Port(-16, 6.6f);
    gun.Magazine({-20, -12}, 20, 18, kBlack);
}

void L115A3(GunKit& gun) {
    gun.Side({{-4, 5}, {24, 3.5f}, {48, 6}, {48, 11}, {-4, 11}}, 6.4f, kOlive);
    // The outline bends back on itself and leaves an opening behind the grip, roughly from z -13
    // to -3, for the thumb.
    gun.Side({{-3, 11}, {-3, 6}, {-13, 6}, {-13, -2}, {-3, -4}, {-3, -7}, {-18, -5}, {-22, 0}, {-34, -3}, {-34, 12}},
             5.2f, kOlive);
    gun.Block({-29, -15}, {11, 14.5f}, 4.6f, kBlack);
    gun.Block({-36, -33.8f}, {-3.4f, 12.4f}, 5.6f, kBlack);
    gun.Tube({-5, 24}, 12, 2.6f, kBlack);
    // The handle sticks out on the +x side, the one where `Port` ejects. The chained sphere takes
    // the same steel paint.
    gun.frame.With(kSteel).Beam({0, 12.5f, 0}, {6.5f, 9.5f, -1}, {1.2f, 1.2f}).Sphere({7, 9.3f, -1}, 1.6f, 5);
    gun.Barrel({24, 88}, 1.5f, kGunmetal, 12);
    // The height is passed again because `Barrel` would otherwise fall back to 11 and put the
    // muzzle below this barrel.
    gun.Barrel({84, 93}, 2.3f, kBlack, 12);
    gun.Scope({-8, 32}, 14.5f);
    gun.FoldedBipod({30, 47}, 4);
    gun.Grip(kOlive);
    gun.Port(10, 6.4f);
    gun.Magazine({12, 22}, 9, 0, kBlack);
}

void M14EBR(GunKit& gun) {
    gun.Side({{-7, 6}, {26, 5}, {54, 7.5f}, {54, 14.5f}, {-7, 13.5f}}, 6, kTan);
    gun.Vents({27, 53}, {11.5f, 13}, 6, 7);
    gun.Vents({27, 53}, {8.5f, 10}, 6, 7);
    gun.Rail({24, 53}, 14.5f);
    gun.Barrel({54, 76}, 1.3f);
    gun.Tube({54, 64}, 8.3f, 1.1f, kBlack);
    gun.Barrel({72, 81}, 1.8f, kBlack);
    gun.Scope({-7, 24}, 14.5f, kDarkTan);
    // Two bars, 2 to either side of the middle, form the stock; they end at z -32 inside the
    // shoulder piece, which spans -34 to -30.
    gun.frame.With(kSteel).Mirrored([&] { gun.frame.Beam({2, 10, -6}, {2, 10, -32}, {1.3f, 1.8f}); });
    gun.Block({-27, -14}, {11, 15}, 5, kBlack);
    gun.Block({-34, -30}, {-2, 13}, 5.4f, kTan);
    gun.Grip(kBlack);
    gun.Port(12, 6);
    gun.Magazine({13, 22}, 17, 10, kGunmetal);
}

/// What the two anti-materiel rifles share.
void AntiMaterielRifle(GunKit& gun, Paint body) {
    gun.Block({-30, 58}, {8, 16.5f}, 7, body);
    gun.Side({{-34, 16}, {-34, -2}, {-24, -1}, {-16, 5}, {30, 4}, {36, 9}, {-29, 9}, {-29, 16}}, 6.2f, body);
    gun.Block({-37, -33.8f}, {-2.4f, 16.4f}, 6.6f, kBlack);
    gun.Vents({32, 57}, {12, 14.4f}, 7, 6);
    // Leaves the muzzle at z 94 for the bare barrel. Both callers add a brake in front and have to
    // move it on.
    gun.Barrel({58, 92}, 1.9f);
    gun.FoldedBipod({36, 56}, 5);
    gun.Grip(kBlack);
    gun.Port(16, 7);
    gun.Magazine({12, 26}, 15, 6, kPolymer);
    gun.supportHand = {0, 4, 31};
}

void M107(GunKit& gun) {
    AntiMaterielRifle(gun, kSteel);
    gun.Rail({-10, 40}, 16.5f);
    gun.Scope({-8, 32}, 18);
    // The brake starts at z 89 so that it buries the barrel's end at 92 and its bore disc. It
    // narrows towards the front, from 13 wide to 6.
    gun.frame.With(kBlack).Prism({{-6.5f, 89}, {6.5f, 89}, {3, 102}, {-3, 102}}, 8.2f, 13.8f);
    // A prism sets no muzzle, so z is given by hand, 2 past the brake's front; the height is still
    // that of the barrel.
    gun.muzzle.z = 104;
}

void M82A1(GunKit& gun) {
    AntiMaterielRifle(gun, kPolymer);
    gun.Sights({-6, 56}, 17, 5);
    gun.frame.With(kSteel).Pipe({{0, 16, 30}, {0, 24, 27}, {0, 24, 22}}, 1, 4);
    gun.Tube({11, 24}, 24, 1.9f, kBlack);
    // Covers the barrel's end and sets the muzzle to z 101 by itself.
    gun.Brake({88, 99}, 7.5f);
}

// `AntiMaterielRifle` is left out: it needs a paint as well, and is no weapon by itself.
constexpr WeaponDesign kDesigns[] = {
    {"M4A1", M4A1},   {"Burst16", Burst16}, {"AKM", AKM},       {"AK12", AK12},     {"Scar", Scar}, {"FAL", FAL},
    {"HK417", HK417}, {"VPR", VPR},         {"L115A3", L115A3}, {"M14EBR", M14EBR}, {"M107", M107}, {"M82A1", M82A1},
};

}  // namespace

// Callers get a view of static data, so they may keep it but cannot change the entries.
std::span<const WeaponDesign> RifleDesigns() { return kDesigns; }

}  // namespace art
