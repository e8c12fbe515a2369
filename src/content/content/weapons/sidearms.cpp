/*
 * Models seven sidearms, from pistols to compact automatic guns, as functions that add parts to a
 * GunKit. Three of the pistols start from one shared slide-and-grip helper and then add to its
 * result or override it, so their own lines must follow that call. What goes into the kit's loose
 * builder instead of its frame becomes a separate mesh, which can be hidden or moved apart from
 * the gun.
 */
#include "content/weapons/gun_kit.h"

namespace art {

using namespace finish;

namespace {

// The barrel of a slide pistol sits at this height and its ejection port 1 above it, so both
// follow a change here.
constexpr float kPistolBore = 9.5f;

// Brings the supporting hand close to the grip, at z 1.5, where P90 reaches forward to 14.
void HeldAsPistol(GunKit& gun) {
    gun.carry = Carry::Pistol;
    gun.supportHand = {-2.5f, -3, 1.5f};
}

/// A self-loading pistol whose slide ends at `front` and is `height` tall.
void SlidePistol(GunKit& gun, float front, float height, Paint slide, Paint grip) {
    // The top front corner is cut off by 1 unit. With a front of 21 and a height of 4.6, the nose
    // rises to 10.6 at z 21 and the full 11.6 is reached at z 20.
    gun.Side({{-5, 7}, {front, 7}, {front, 6 + height}, {front - 1, 7 + height}, {-4, 7 + height}}, 4.2f, slide);
    gun.Block({-4, front - 3}, {4.6f, 7.4f}, 3.8f, kBlack);
    gun.Vents({-3.5f, 2}, {8, 6 + height}, 4.2f, 3);
    gun.Sights({-4, front - 1}, 7 + height, 1.2f);
    // Just the tip is modelled, from 1 behind the slide's front to 1 beyond it; the slide hides
    // the rest.
    gun.Barrel({front - 1, front + 1}, 1.3f, kSteel, kPistolBore);
    gun.Grip(grip);
    gun.ejectionPort = Vector3{2, kPistolBore + 1, 6};
    HeldAsPistol(gun);
}

void M9(GunKit& gun) {
    SlidePistol(gun, 21, 4.6f, kGunmetal, kBlack);
    gun.Vents({6, 21}, {9.8f, 11}, 4.2f, 1, kSteel);
    gun.Side({{-4.5f, 8}, {-4.5f, 10}, {-7.5f, 11.5f}}, 1.2f, kSteel);
}

void P18(GunKit& gun) {
    SlidePistol(gun, 18, 5, kBlack, kDarkTan);
    gun.Block({18, 23}, {6.5f, 12}, 4.2f, kGunmetal);
    gun.Vents({18.5f, 22.5f}, {9.5f, 11.3f}, 4.2f, 2);
    // The helper's barrel ends at 19, inside the block that runs to 23, so the muzzle is put 2 in
    // front of that block. Keep this after SlidePistol, so that nothing in there can overwrite it.
    gun.muzzle.z = 25;
    gun.loose.With(kPolymer).Beam({0, -5, -2}, {0, -20, -5.5f}, {3.2f, 4.6f});
}

void Hawk50(GunKit& gun) {
    SlidePistol(gun, 27, 6.4f, {0xe3b23c}, kBlack);
    gun.Side({{11, 4.4f}, {27, 5.5f}, {27, 8}, {11, 8}}, 4.6f, {0xb98a26});
    gun.Vents({18, 26}, {11, 12.4f}, 4.2f, 3);
}

void Magnum(GunKit& gun) {
    gun.Side({{-3, 5}, {13, 4.5f}, {13, 13.4f}, {1, 13.4f}, {-1, 9}}, 3, kChrome);
    // The drum is 7.2 across and the frame 3 wide, so it bulges by 2.1 on each side.
    gun.Tube({3, 11}, 8.8f, 3.6f, kSteel);
    gun.Block({13, 33}, {7, 13.4f}, 2.7f, kChrome);
    gun.Vents({14, 31}, {12, 12.8f}, 2.7f, 3);
    gun.Barrel({13, 34}, 1.8f, kChrome, 10.4f);
    gun.Side({{29, 13}, {33, 13}, {33, 15.4f}}, 1, kRed);
    gun.Side({{0, 10}, {0.5f, 12.5f}, {-4, 14}}, 1.2f, kGunmetal);
    gun.Side({{-3, 7}, {3.5f, 6}, {1.5f, 0}, {1.5f, -7}, {-6.5f, -6.5f}, {-5.5f, 1}}, 4.4f, kWood);
    gun.Trigger();
    HeldAsPistol(gun);
}

void UMP45(GunKit& gun) {
    gun.Side({{-8, 6}, {11, 6}, {12, 2}, {21, 3}, {22, 6.5f}, {38, 7}, {38, 15.5f}, {-8, 15.5f}}, 5.8f, kPolymer);
    gun.Vents({24, 37}, {12, 13.6f}, 5.8f, 3);
    gun.Block({24, 37}, {8, 10.4f}, 6.8f, kBlack);
    gun.Rail({0, 22}, 15.5f);
    gun.Sights({-7, 37}, 16, 3);
    gun.Barrel({38, 45}, 1.6f);
    gun.Grip(kPolymer);
    gun.Port(12, 5.8f);
    gun.SkeletonStock(-8, kBlack);
    gun.loose.With(kBlack).Beam({0, 4, 16}, {0, -19, 20}, {3.4f, 5});
    // Follows the slant of the black beam and is 0.2 wider, so a strip of brass shows on both
    // flanks.
    gun.loose.With(kBrass).Beam({0, -2, 17}, {0, -15, 19.3f}, {3.6f, 1});
}

void MP7(GunKit& gun) {
    gun.Side({{-13, 6}, {22, 5.5f}, {25, 9}, {24, 14.5f}, {-13, 14.5f}}, 5.2f, kPolymer);
    gun.Vents({12, 23}, {10, 12}, 5.2f, 3);
    gun.Rail({-12, 23}, 14.5f);
    gun.RedDot(-2, 15.6f);
    gun.Barrel({24, 33}, 1.5f, kBlack);
    // One rod is written and its twin comes from the mirroring. The rods start inside the body,
    // which ends at -13, and run into the block at -25, so neither end shows.
    gun.frame.With(kSteel).Mirrored([&] { gun.frame.Beam({2, 11, -12}, {2, 11, -26}, {1, 1.4f}); });
    gun.Block({-28, -25}, {3, 13.5f}, 5, kBlack);
    gun.Grip(kPolymer);
    gun.Foregrip(19, 6, kBlack);
    gun.Port(2, 5.2f);
    gun.loose.With(kGunmetal).Beam({0, -5, -2}, {0, -16, -2.5f}, {3, 4.6f});
}

void P90(GunKit& gun) {
    gun.Side({{-30, -2}, {-14, -3}, {-9, 1}, {-8, 6}, {24, 6}, {24, 13}, {-30, 13}}, 6.4f, kOlive);
    gun.Side({{-14, -3}, {-10, 0}, {-4, -4}, {0, -7}, {-7, -7}}, 4.4f, kOlive);
    gun.Side({{12, 7}, {24, 7}, {24, -1}, {21, -1}, {20, 3}, {17, 2}, {16, -6}, {9, -7}, {0, -7}, {0, -4.5f}, {11, -3}},
             4.8f, kOlive);
    gun.Block({-32, -29.5f}, {-2.4f, 13.2f}, 6.6f, kBlack);
    gun.Side({{4, 16}, {7, 16}, {8, 19}, {19, 19}, {20, 12}, {24, 12}, {22, 22}, {5, 22}}, 4, kBlack);
    gun.Barrel({24, 32}, 1.6f, kBlack, 10);
    gun.Grip(kOlive);
    // Set directly because the shells leave low in the body and well behind the grip, not through
    // its side.
    gun.ejectionPort = Vector3{0, -2, -16};
    gun.supportHand = {0, -1, 14};
    // The box is centred at 14.8 and 3.6 high, so its underside is at 13, flush with the top of
    // the body. Being loose, it can be hidden without the gun.
    gun.loose.With({0xc4873a}).Box({0, 14.8f, 1}, {5.2f, 3.6f, 34}, 0.8f);
}

constexpr WeaponDesign kDesigns[] = {
    {"M9", M9}, {"P18", P18}, {"Hawk50", Hawk50}, {"Magnum", Magnum}, {"UMP45", UMP45}, {"MP7", MP7}, {"P90", P90},
};

}  // namespace

std::span<const WeaponDesign> SidearmDesigns() { return kDesigns; }

}  // namespace art
