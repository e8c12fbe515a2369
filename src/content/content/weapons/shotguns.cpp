/*
 * Models six shotguns as functions that add blocks, tubes and side outlines to a GunKit, in the
 * kit's own units rather than in metres. A table pairs each function with a key, and the table is
 * handed out as a span for lookup by key. The functions keep nothing between calls, so a design
 * can be run again whenever its mesh or icon is wanted. Greater z lies nearer the muzzle, and the
 * grip is at the origin.
 */
#include "content/weapons/gun_kit.h"

namespace art {

using namespace finish;

namespace {

constexpr Paint kEmber{.rgb = 0xff6a1a, .glow = 1};

// Shifts each barrel 0.9 of its radius off the middle. That is less than a full radius, so the two
// overlap and leave no gap: at radius 3 the centres are 5.4 apart.
void TwinBarrels(GunKit& gun, Span z, float radius, Paint paint) {
    for (const float side : {-0.9f, 0.9f}) gun.Barrel(z, radius, paint, GunKit::kBoreHeight, side * radius);
}

void M870(GunKit& gun) {
    gun.Side({{3, 5.5f}, {23, 5.5f}, {23, 13.6f}, {7, 13.6f}, {3, 12}}, 5, kGunmetal);
    gun.Barrel({23, 72}, 1.7f, kPolymer, 11.8f);
    gun.Tube({23, 64}, 8, 1.6f, kBlack);
    // This sleeve sits 0.4 lower than the tube of radius 1.6 but still wraps it, since 0.4 + 1.6
    // is less than 3.1.
    gun.Tube({27, 47}, 7.6f, 3.1f, kWood);
    gun.Coils({30, 45}, 7.6f, 3.3f, 4, kDarkWood);
    gun.Block({60, 62}, {6, 13.8f}, 3.8f, kSteel);
    gun.Block({69, 70.4f}, {13, 14.8f}, 1, kBrass);
    gun.WristStock(kWood);
    gun.Port(14, 5);
    // Just under the wooden sleeve, whose underside is at 7.6 - 3.1 = 4.5. If the sleeve moves,
    // the hand has to move with it.
    gun.supportHand = {0, 4, 31};
}

void SPAS12(GunKit& gun) {
    gun.Block({-7, 20}, {6, 14.5f}, 5.4f, kBlack);
    gun.Block({20, 52}, {9.5f, 15}, 5.6f, kGunmetal);
    // Vents repeat the width of the part that they lie on, here 5.6, so change both together.
    gun.Vents({22, 51}, {11.8f, 13.6f}, 5.6f, 8);
    gun.Block({23, 45}, {3.5f, 10}, 7.2f, kBlack);
    gun.Vents({24, 44}, {4.6f, 9}, 7.2f, 7, kGunmetal);
    gun.Barrel({52, 68}, 1.7f, kPolymer, 12);
    gun.Tube({45, 65}, 7.8f, 1.7f, kPolymer);
    gun.Block({-8, 27}, {16.2f, 18.4f}, 4.4f, kSteel);
    gun.Block({-9, -6}, {10, 18}, 4.6f, kSteel);
    // The foot, at height 18, is buried in the steel block that ends at 18.4. From there the pipe
    // rises and bends back towards the grip.
    gun.frame.With(kSteel).Pipe({{0, 18, 26}, {0, 26, 26}, {0, 28, 22}, {0, 26, 18}}, 1.1f, 4);
    gun.Grip(kBlack);
    gun.Port(10, 5.4f);
    gun.supportHand = {0, 2, 29};
}

void M1014(GunKit& gun) {
    gun.Side({{-7, 6}, {21, 6}, {21, 14.5f}, {-2, 14.5f}, {-7, 12.5f}}, 5.2f, kSteel);
    gun.Side({{21, 5}, {47, 6}, {47, 11.5f}, {21, 12.5f}}, 6.2f, kPolymer);
    gun.Barrel({21, 70}, 1.7f, kGunmetal, 12.4f);
    gun.Tube({47, 66}, 8.4f, 1.6f, kSteel);
    gun.Rail({2, 18}, 14.5f);
    gun.Sights({-2, 67}, 15.5f, 2.5f);
    gun.Vents({0, 10}, {6.8f, 12}, 5.2f, 4, kRed);
    gun.Grip(kPolymer);
    gun.TelescopicStock(-7, kPolymer);
    gun.Port(15, 5.2f);
}

void Dragon(GunKit& gun) {
    gun.Side({{-31, 0}, {-22, 1}, {-10, 6}, {26, 6}, {26, 15.5f}, {-31, 14.5f}}, 6, kPolymer);
    // At 7.2 wide against 6, this outline stands 0.6 proud on each side of the body that it
    // overlaps from z 24 to 26.
    gun.Side({{24, 5}, {50, 7}, {57, 4.5f}, {53, 11}, {59, 18}, {48, 16}, {24, 17}}, 7.2f, kRed);
    gun.Vents({27, 49}, {10, 13.5f}, 7.2f, 4, kEmber);
    gun.Side({{30, 16}, {36, 16}, {28, 22}}, 1.6f, kBlack);
    gun.Side({{39, 16}, {45, 16}, {37, 21}}, 1.6f, kBlack);
    gun.Barrel({50, 61}, 2.3f, kBlack);
    gun.Sights({-8, 22}, 16, 4);
    gun.Grip(kBlack);
    gun.Port(10, 6);
    gun.DrumMagazine(19, 8.5f, kBlack);
    gun.supportHand = {0, 3, 32};
}

void SawnOff(GunKit& gun) {
    TwinBarrels(gun, {11, 38}, 2.1f, kGunmetal);
    gun.Block({1, 12}, {6, 13.4f}, 7, kSteel);
    gun.Side({{12, 5.5f}, {29, 7.5f}, {29, 10}, {12, 10}}, 6.6f, kWood);
    gun.Side({{2, 12.5f}, {3.5f, 5.5f}, {1, -1}, {-3, -8}, {-9.5f, -5}, {-6, 5}}, 4.8f, kWood);
    gun.Side({{1, 12}, {3, 13}, {-1.5f, 16.5f}}, 4, kBlack);
    // Needed because the grip is drawn here as an outline; the designs that use Grip or WristStock
    // make no such call.
    gun.Trigger();
    gun.carry = Carry::Pistol;
    gun.supportHand = {0, 4, 15};
}

void Doom(GunKit& gun) {
    constexpr Paint kBone{0xdccfa8};
    TwinBarrels(gun, {16, 62}, 3, kBlack);
    gun.Block({1, 19}, {5, 15.5f}, 9.5f, kPolymer);
    gun.Vents({3, 17}, {8, 12.5f}, 9.5f, 3, kEmber);
    gun.Block({19, 58}, {13, 14.6f}, 1.6f, kEmber);
    gun.Side({{19, 4}, {44, 6}, {44, 10}, {19, 10}}, 9, kDarkWood);
    // Two barrels of radius 3, set 2.7 off the middle, reach 5.7 to each side, so a rib 12.4 wide
    // clears them by 0.5. Its spike leans towards the grip: for 24 the base runs from 23.5 to 27.5
    // and the tip is at 21.
    for (const float rib : {24.0f, 35.0f, 46.0f}) {
        gun.Block({rib, rib + 2.8f}, {7, 15}, 12.4f, kBone);
        gun.Side({{rib - 0.5f, 14.5f}, {rib + 3.5f, 14.5f}, {rib - 3, 21}}, 2, kBone);
    }
    gun.Side({{44, 8.5f}, {58, 8.5f}, {72, 5.5f}, {56, 2}, {50, 5.5f}}, 1.6f, kBone);
    gun.WristStock({0x43261c});
    gun.supportHand = {0, 2, 30};
}

// Lookup compares the keys exactly, so the last entry answers to "DOOM" and not to its function's
// name.
constexpr WeaponDesign kDesigns[] = {
    {"M870", M870}, {"SPAS12", SPAS12}, {"M1014", M1014}, {"Dragon", Dragon}, {"SawnOff", SawnOff}, {"DOOM", Doom},
};

}  // namespace

std::span<const WeaponDesign> ShotgunDesigns() { return kDesigns; }

}  // namespace art
