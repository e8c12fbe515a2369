#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "content/art/mesh_builder.h"
#include "content/weapons/weapon_grip.h"

namespace art {

/// A stretch along one axis, in centimetres.
struct Span {
    float from;
    float to;

    float Middle() const { return (from + to) / 2; }
    float Length() const { return to - from; }
};

/// The finishes that weapons share.
namespace finish {
constexpr Paint kBlack{0x2b2d31};
constexpr Paint kPolymer{0x3b3e44};
constexpr Paint kGunmetal{0x555b65};
constexpr Paint kSteel{0x8c939c};
constexpr Paint kChrome{0xc9ced4};
constexpr Paint kBore{0x0c0c0e};
constexpr Paint kWood{0x93552b};
constexpr Paint kDarkWood{0x66391f};
constexpr Paint kTan{0xbb9f6f};
constexpr Paint kDarkTan{0x8f7750};
constexpr Paint kOlive{0x62703f};
constexpr Paint kBrass{0xd5a63d};
constexpr Paint kCopper{0xc8703a};
constexpr Paint kWhite{0xe2e5e6};
constexpr Paint kRed{0xb02a22};
constexpr Paint kYellow{0xe8b91f};
constexpr Paint kLens{.rgb = 0x58b8e8, .glow = 0.6f};
}  // namespace finish

/// A workbench for one weapon, with the parts that most of them have in common.
///
/// Everything is in centimetres, seen from the side: `z` runs from the butt to the muzzle and `y` upward. The origin is
/// the middle of the firing hand. Outlines are lists of (z, y).
class GunKit {
public:
    /// Height of the bore above the firing hand, for all but the odd weapons.
    static constexpr float kBoreHeight = 11;

    static constexpr float kMetresPerUnit = 0.01f;

    GunKit();

    MeshBuilder frame;
    /// The magazine, or for a rotary gun its barrels: the one part with a renderer of its own.
    MeshBuilder loose;
    /// Where `loose` turns, for a rotary gun.
    std::optional<Vector3> spinAxis;

    Vector3 muzzle{0, kBoreHeight, 50};
    std::optional<Vector3> ejectionPort;
    Vector3 supportHand{0, 5, 27};
    Carry carry = Carry::Shouldered;

    void Block(Span z, Span y, float width, Paint paint);
    void Side(std::initializer_list<Vector2> outline, float width, Paint paint);
    void Tube(Span z, float y, float radius, Paint paint, float x = 0);
    /// A tube whose front is an open bore, which becomes the weapon's muzzle.
    void Barrel(Span z, float radius, Paint paint = finish::kGunmetal, float y = kBoreHeight, float x = 0);
    /// A row of `count` slots or lamps showing on both flanks of a part `width` wide.
    void Vents(Span z, Span y, float width, int count, Paint paint = finish::kBore);
    void Coils(Span z, float y, float radius, int count, Paint paint);

    /// A pistol grip with its trigger and guard.
    void Grip(Paint paint);
    void Trigger();
    void Foregrip(float z, float y, Paint paint);
    /// The shells' way out, on the right flank of a receiver `width` wide.
    void Port(float z, float width);

    void Rail(Span z, float y);
    void Sights(Span z, float y, float height = 3);
    void Scope(Span z, float y, Paint paint = finish::kBlack);
    void RedDot(float z, float y);
    void Brake(Span z, float width);
    void FoldedBipod(Span z, float y);

    /// A shoulder stock from the receiver's end at `z`.
    void SolidStock(float z, Paint paint);
    void TelescopicStock(float z, Paint paint);
    void SkeletonStock(float z, Paint paint);
    /// A sporting stock whose wrist is the grip.
    void WristStock(Paint paint);

    /// A box magazine hanging from `z`, bent forward by `curve` degrees over its length.
    void Magazine(Span z, float length, float curve, Paint paint);
    void DrumMagazine(float z, float radius, Paint paint);
    void BeltBox(Span z, Paint paint);
};

/// How one weapon of the registry is modelled.
struct WeaponDesign {
    std::string_view key;
    void (*model)(GunKit&);
};

std::span<const WeaponDesign> RifleDesigns();
std::span<const WeaponDesign> SidearmDesigns();
std::span<const WeaponDesign> ShotgunDesigns();
std::span<const WeaponDesign> HeavyDesigns();
std::span<const WeaponDesign> ExoticDesigns();

}  // namespace art
