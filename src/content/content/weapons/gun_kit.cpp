/*
 * Turns a few measurements into the shapes of a weapon and records where its hands, muzzle and
 * shells go. `Block`, `Side` and `Tube` are the base that the larger parts are composed from. The
 * magazines and the belt box go on `loose`, the rest on `frame`. `Barrel` and `Brake` overwrite
 * `muzzle`, `Foregrip` overwrites `supportHand` and `Port` sets `ejectionPort`, so the last call
 * wins and the order of parts in a design matters.
 */
#include "content/weapons/gun_kit.h"

#include <algorithm>
#include <cmath>

namespace art {

using namespace finish;

namespace {

constexpr float kEdge = 0.7f;
// The stocks end about here however long the receiver is, which keeps the shoulder in the same
// place.
constexpr float kButt = -33;
constexpr float kMagazineWell = 6;

}  // namespace

// Both builders must share the scale, or magazine and body would no longer fit: a length of 100
// becomes 1 metre. Points such as `muzzle` are plain fields and stay in centimetres.
GunKit::GunKit() {
    frame.Rescale(kMetresPerUnit);
    loose.Rescale(kMetresPerUnit);
}

void GunKit::Block(Span z, Span y, float width, Paint paint) {
    // Bevels of 0.7 from two sides would take half of a part 2.8 thick, so anything thinner in any
    // direction keeps sharp edges.
    const bool slim = std::min({width, y.Length(), z.Length()}) < 4 * kEdge;
    frame.With(paint).Profile({{z.from, y.from}, {z.to, y.from}, {z.to, y.to}, {z.from, y.to}}, width,
                              slim ? 0 : kEdge);
}

void GunKit::Side(std::initializer_list<Vector2> outline, float width, Paint paint) {
    // Only the width decides on the bevel; narrow spots in the outline itself are not measured.
    frame.With(paint).Profile(outline, width, width < 4 * kEdge ? 0 : kEdge);
}

void GunKit::Tube(Span z, float y, float radius, Paint paint, float x) {
    frame.With(paint).Cylinder({x, y, z.from}, {x, y, z.to}, radius, radius < 2.5f ? 6 : 8);
}

void GunKit::Barrel(Span z, float radius, Paint paint, float y, float x) {
    Tube(z, y, radius, paint, x);
    // The dark disc floats 0.1 ahead of the tube, or the end face would cover it.
    frame.With(kBore).Disc({x, y, z.to + 0.1f}, {0, 0, 1}, radius * 0.68f, radius < 2.5f ? 6 : 8);
    // The muzzle stays on the centre line whatever `x` is, so barrels side by side share one.
    muzzle = {0, y, z.to + 2};
}

// Each slot fills the middle 60 percent of its pitch. Three slots over z 0 to 18 have a pitch of
// 6, and the first runs from 1.2 to 4.8. The faces are flat and lie 0.1 outside the flanks, so
// `width` has to match the part beneath or they sink in or hover.
void GunKit::Vents(Span z, Span y, float width, int count, Paint paint) {
    const float pitch = z.Length() / static_cast<float>(count);
    const float x = width / 2 + 0.1f;
    frame.With(paint).Mirrored([&] {
        for (int i = 0; i < count; ++i) {
            const float back = z.from + pitch * (static_cast<float>(i) + 0.2f);
            const float front = back + pitch * 0.6f;
            frame.Face({{x, y.from, back}, {x, y.to, back}, {x, y.to, front}, {x, y.from, front}});
        }
    });
}

// Rings start at the back of their pitch and fill 55 percent of it: two over z 10 to 34 cover 10
// to 16.6 and 22 to 28.6. The last one therefore stops short of `z.to`. The radius must exceed
// that of the tube inside.
void GunKit::Coils(Span z, float y, float radius, int count, Paint paint) {
    const float pitch = z.Length() / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float back = z.from + pitch * static_cast<float>(i);
        Tube({back, back + pitch * 0.55f}, y, radius, paint);
    }
}

void GunKit::Grip(Paint paint) {
    Side({{-1.5f, 7}, {4.5f, 7}, {2.5f, 0}, {1, -7}, {-5.5f, -6}, {-3, 2}}, 4.4f, paint);
    Trigger();
}

void GunKit::Trigger() {
    frame.With(kBlack).Beam({0, 1, 2.5f}, {0, 1, 10}, {1.8f, 0.8f});
    // Still black, since the paint of the last `With` lasts until the next one.
    frame.Beam({0, 0.7f, 9.8f}, {0, 6.5f, 11}, {1.8f, 0.8f});
    frame.With(kSteel).Beam({0, 6.5f, 6}, {0, 3, 7}, {0.9f, 0.9f});
}

void GunKit::Foregrip(float z, float y, Paint paint) {
    frame.With(paint).Cone({0, y, z}, {0, y - 11, z}, 2.2f, 1.8f, 6);
    // The hand closes 6 below the top of a grip 11 long. An earlier `supportHand` is lost.
    supportHand = {0, y - 6, z};
}

void GunKit::Port(float z, float width) {
    // A single vent over a stretch of 10 gives one opening 6 long, centred on `z`. It shows on
    // both flanks, but shells leave on the +x side only.
    Vents({z - 5, z + 5}, {kBoreHeight - 0.8f, kBoreHeight + 1.4f}, width, 1, kSteel);
    ejectionPort = Vector3{width / 2, kBoreHeight, z};
}

void GunKit::Rail(Span z, float y) {
    Block(z, {y - 0.3f, y + 1.4f}, 2.7f, kBlack);
    // The count is rounded down: a rail of 50 gets 16 notches, and one shorter than 3 gets none.
    Vents(z, {y + 0.5f, y + 1.4f}, 2.7f, static_cast<int>(z.Length() / 3), kSteel);
}

// Both posts end at `y + height`, which keeps the sight line level, while the front one reaches
// further down to meet a thinner part.
void GunKit::Sights(Span z, float y, float height) {
    Side({{z.from, y - 1}, {z.from + 3.5f, y - 1}, {z.from + 2, y + height}, {z.from + 0.5f, y + height}}, 2.4f,
         kBlack);
    Side({{z.to - 4, y - 3}, {z.to, y - 3}, {z.to, y + height}, {z.to - 1.2f, y + height}}, 1.3f, kBlack);
}

void GunKit::Scope(Span z, float y, Paint paint) {
    const float axis = y + 5;
    const float length = z.Length();
    // Pairs are radius and distance from the rear. The distances only rise if the scope is longer
    // than 19; at 32 the thin tube runs from 8 to 21, and both mounting rings below fall on it.
    frame.With(paint).Lathe({0, axis, z.from}, {0, 0, 1},
                            {{2.7f, 0}, {2.7f, 5}, {1.8f, 8}, {1.8f, length - 11}, {3.4f, length - 6}, {3.4f, length}});
    frame.Cylinder({0, axis, z.Middle() - 1}, {0, axis + 4, z.Middle() - 1}, 1.5f, 6);
    frame.With(kLens).Disc({0, axis, z.to + 0.1f}, {0, 0, 1}, 2.7f);
    frame.Disc({0, axis, z.from - 0.1f}, {0, 0, -1}, 2);
    for (const float ring : {z.from + 8.5f, z.to - 13}) Block({ring, ring + 2}, {y - 1, axis + 2.2f}, 4.2f, kGunmetal);
}

void GunKit::RedDot(float z, float y) {
    Block({z - 4, z + 5}, {y, y + 2.4f}, 4, kBlack);
    Block({z + 0.5f, z + 5}, {y + 2, y + 7}, 4.8f, kPolymer);
    // The glowing box is 4.8 long in a housing of 4.5, so it peeps out 0.15 at the front and the
    // rear but is hidden from the sides.
    frame.With({.rgb = 0xff4a30, .glow = 1}).Box({0, y + 4.6f, z + 2.75f}, {2.6f, 2.6f, 4.8f});
}

void GunKit::Brake(Span z, float width) {
    Block(z, {kBoreHeight - 2.3f, kBoreHeight + 2.3f}, width, kBlack);
    Vents(z, {kBoreHeight - 1.2f, kBoreHeight + 1.2f}, width, 2, kSteel);
    muzzle = {0, kBoreHeight, z.to + 2};
}

void GunKit::FoldedBipod(Span z, float y) {
    Block({z.to - 2, z.to + 1}, {y - 1, y + 4}, 5, kBlack);
    frame.With(kSteel).Mirrored([&] { frame.Beam({2, y, z.to}, {3.5f, y - 4, z.from}, {1.3f, 1.3f}); });
}

void GunKit::SolidStock(float z, Paint paint) {
    Side({{z + 1, 13.5f}, {z + 1, 6.5f}, {z - 6, 6}, {kButt + 1, -2}, {kButt + 1, 12.5f}}, 5, paint);
    Block({kButt - 1, kButt + 1.2f}, {-2.4f, 12.9f}, 5.4f, kBlack);
}

void GunKit::TelescopicStock(float z, Paint paint) {
    // Only this tube depends on `z`; the shoulder piece keeps its place, and the tube bridges
    // whatever gap is left.
    Tube({kButt + 8, z + 1}, kBoreHeight, 2, kGunmetal);
    Side({{kButt + 17, 14}, {kButt + 17, 8}, {kButt + 9, 6.5f}, {kButt + 3, -1}, {kButt, -1}, {kButt, 14}}, 5, paint);
}

void GunKit::SkeletonStock(float z, Paint paint) {
    frame.With(paint).Beam({0, 12.5f, z + 1}, {0, 12.5f, kButt + 2}, {3.4f, 2.8f});
    frame.Beam({0, 8, z + 1}, {0, 0.5f, kButt + 2}, {3, 2.2f});
    Block({kButt, kButt + 3.2f}, {-2, 14.4f}, 4.6f, paint);
}

void GunKit::WristStock(Paint paint) {
    Side({{4, 13}, {4, 5}, {-1, -1}, {-7, -3.5f}, {-10, 0}, {kButt + 1, -7}, {kButt + 1, 8}, {-12, 8.5f}, {-8, 6}}, 5,
         paint);
    Block({kButt - 1, kButt + 1.2f}, {-7.4f, 8.4f}, 5.4f, kBlack);
    // This stock replaces `Grip`, which would otherwise bring the trigger.
    Trigger();
}

// Four cross lines, `length / 3` apart, are joined into one outline, and each is turned a third of
// `curve` further than the one above. The back edge fills the list from its start and the front
// edge from its end, so the points run round in order. With z 12 to 19, length 21 and curve 20,
// the middle goes from (15.5, 7) to about (19.1, -13.6).
void GunKit::Magazine(Span z, float length, float curve, Paint paint) {
    constexpr int kSteps = 3;
    std::vector<Vector2> outline(2 * (kSteps + 1));
    Vector2 middle{z.Middle(), kMagazineWell + 1};
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = Radians(curve) * static_cast<float>(i) / kSteps;
        const Vector2 across = Vector2{std::cos(angle), std::sin(angle)} * (z.Length() / 2);
        outline[i] = middle - across;
        outline[outline.size() - 1 - i] = middle + across;
        // Each step heads halfway between the tilts of its two cross lines, 3.3 degrees for the
        // first of a 20 degree curve, so the centre line follows an even arc.
        const float heading = angle + Radians(curve) / (2 * kSteps);
        middle += Vector2{std::sin(heading), -std::cos(heading)} * (length / kSteps);
    }
    loose.With(paint).Profile(outline, 3.8f, kEdge);
    const Vector2 heel = outline[kSteps];
    const Vector2 toe = outline[kSteps + 1];
    loose.With(kBlack).Beam({0, heel.y, heel.x - 0.4f}, {0, toe.y, toe.x + 0.4f}, {4.4f, 1.4f});
}

void GunKit::DrumMagazine(float z, float radius, Paint paint) {
    // The top of the drum just touches the well, whatever its radius.
    const float y = kMagazineWell - radius;
    loose.With(paint).Cylinder({-4, y, z}, {4, y, z}, radius, 10);
    loose.With(kSteel).Cylinder({-4.5f, y, z}, {4.5f, y, z}, radius * 0.35f, 6);
}

void GunKit::BeltBox(Span z, Paint paint) {
    loose.With(paint).Box({0, -2, z.Middle()}, {15, 15, z.Length()}, 1.2f);
    loose.With(kBlack).Box({0, 3, z.Middle()}, {15.6f, 1.2f, z.Length() + 0.6f});
    loose.With(kBrass);
    // The rounds climb on the -x side from the box's top at y 5.5 towards the receiver, all in the
    // brass set above.
    for (const Vector2& round : {Vector2{-7, 6.5f}, {-6.8f, 8.6f}, {-5.8f, 10.5f}, {-4.4f, 12}}) {
        loose.Cone({round.x, round.y, z.from + 1.5f}, {round.x, round.y, z.to - 1.5f}, 1.1f, 0.7f, 4);
    }
}

}  // namespace art
