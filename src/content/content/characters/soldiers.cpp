/*
 * Dresses the soldiers and builds their scene objects. Each outfit function paints clothes and
 * gear onto an Anatomy, mostly with the shared pieces of soldier_gear, and adds its own details,
 * which often rely on the bone or paint that the preceding piece left set. WardrobeOf turns all
 * outfits into figures on its first call and keeps them, with one animation graph for all.
 * BuildSoldier takes the next figure of a look and attaches mounts and SoldierArms, while
 * SoldierPortrait pictures the first figure and remembers the result.
 */
#include <map>

#include "content/characters/cloth.h"
#include "content/characters/moves.h"
#include "content/characters/soldier_arms.h"
#include "content/characters/soldier_gear.h"

namespace art {

namespace {

constexpr Paint kFair{0xe0ac86};
constexpr Paint kTanned{0xc68a5e};
constexpr Paint kDark{0x80543a};
constexpr Paint kCharcoal{0x26282d};
constexpr Paint kLeather{0x4a3626};
constexpr Paint kBrownHair{0x3f2b1c};

constexpr Paint kLinen{0xe6e3d6};
constexpr Paint kPotGreen{0x566139};

/// Olive drab with a medic's bag, bareheaded.
void Medic(Anatomy& body, Paint skin, Paint chin, bool sleevesRolled) {
    constexpr Paint kDrab{.rgb = 0x6d7a48, .grain = 0.05f};
    constexpr Paint kCanvas{0x8d8558};
    constexpr Paint kStraps{0x4a5233};
    // Fields go by position, and the seventh is `forearms`. Rolled sleeves therefore show skin
    // below the elbow, while the upper arms fall back to the drab shirt.
    const Uniform uniform{kDrab,      {.rgb = 0x5f6b40, .grain = 0.05f}, kStraps, kCanvas, kLeather,
                          {0x5a4a35}, sleevesRolled ? skin : kDrab};
    MeshBuilder& mesh = body.mesh;
    Fatigues(body, uniform);
    Head(body, skin, chin, kBrownHair);
    Eyes(body, kBrownHair);
    Vest(body, uniform);
    ThighRig(body, uniform);
    Insignia(body, kLinen);
    mesh.Bone(kLeftArm).With(kLinen).Loft(
        {{{-0.27f, 1.4f, 0}, {0.162f, 0.168f}}, {{-0.27f, 1.49f, 0}, {0.176f, 0.182f}}}, 6, 0.15f);
    mesh.Bone(kChest).With(kCanvas).Box({0, kPackHeight, -0.25f}, {0.36f, 0.38f, 0.17f}, 0.035f);
    mesh.With(kStraps).Mirrored([&] { mesh.Box({0.14f, kPackHeight, -0.25f}, {0.03f, 0.39f, 0.18f}); });
    // The bag's back is at -0.25 - 0.085 = -0.335. The white disc lies at -0.337 and the cross at
    // -0.34, so each covers the one beneath without flickering.
    mesh.With(kLinen).Disc({0, kPackHeight, -0.337f}, -kForward, 0.115f, 12);
    mesh.With({0x2f9e55});
    // Two crossed bars in one plane. They may overlap because they have the same colour.
    body.Patch({0, kPackHeight, -0.34f}, {0.15f, 0.05f});
    body.Patch({0, kPackHeight, -0.34f}, {0.05f, 0.15f});
    mesh.With(kPotGreen).Cylinder({-0.19f, 1.19f, -0.24f}, {0.19f, 1.19f, -0.24f}, 0.06f, 6);
}

// Takes nothing but the body, as WardrobeOf needs of an outfit; the choices go to Medic as
// arguments. The same holds for the other three medics.
void PotHelmetMedic(Anatomy& body) {
    Medic(body, kFair, {0xd09f7c}, true);
    Helmet(body, kPotGreen, 1.16f, kLinen);
}

void NettedMedic(Anatomy& body) {
    Medic(body, kTanned, kTanned, false);
    Helmet(body, Patterned(0x7d8752, 2), 1.16f, kLeather);
    Scarf(body, {0x8d8558});
}

void CappedMedic(Anatomy& body) {
    Medic(body, kDark, kDark, true);
    body.mesh.Bone(kHead).With(kPotGreen).Loft({{{0, 1.9f, -0.005f}, {0.265f, 0.295f}}, {{0, 2, 0}, {0.255f, 0.28f}}},
                                               8, 0.3f);
    // The peak, a flat plate 0.015 thick reaching from z = 0.1 to 0.24. It keeps the head bone and
    // green paint set for the cap, so it has to be drawn before Headset changes the paint.
    body.mesh.Prism({{-0.11f, 0.1f}, {0.11f, 0.1f}, {0.08f, 0.24f}, {-0.08f, 0.24f}}, 1.9f, 1.915f);
    Headset(body, kCharcoal);
}

void BoonieMedic(Anatomy& body) {
    Medic(body, kFair, {0x6b4426}, false);
    body.mesh.Bone(kHead).With(Patterned(0x9a9464, 2));
    // The brim is simply the lowest ring: 0.42 wide, it narrows to 0.275 within a height of 0.04.
    body.mesh.Loft(
        {{{0, 1.885f, 0}, {0.42f, 0.44f}}, {{0, 1.925f, -0.003f}, {0.275f, 0.305f}}, {{0, 2.01f, 0}, {0.23f, 0.25f}}},
        10);
}

/// Woodland camouflage, goggles on the helmet and a full pack.
void Ranger(Anatomy& body) {
    constexpr Paint kWoodland = Patterned(0x8c9662);
    const Uniform uniform{kWoodland, kWoodland, {0x5c563e}, {0x96835a}, {0x5b4630}, kCharcoal};
    MeshBuilder& mesh = body.mesh;
    Fatigues(body, uniform);
    Head(body, kTanned, {0xa9795a}, kBrownHair);
    Eyes(body, kBrownHair);
    Vest(body, uniform);
    ThighRig(body, uniform);
    KneePads(body, {0x3d3a2d});
    Scarf(body, {0xb35f2c});
    Insignia(body, {0xe0c23a});
    Helmet(body, kWoodland, 1.03f, kCharcoal);
    {
        // Repeats the placement inside Helmet so that the goggles lean with it; the head bone is
        // still set from there. The braces end the placement before the pack, which is given in
        // upright coordinates.
        const auto tipped = mesh.Place({0, 1.87f, -0.005f}, {-14, 0, 0});
        mesh.With(kCharcoal).Box({0, 0.075f, 0.15f}, {0.2f, 0.075f, 0.05f}, 0.015f);
        mesh.With({.rgb = 0xe8a13a, .glow = 0.25f}).Mirrored([&] {
            body.Patch({0.045f, 0.075f, 0.177f}, {0.07f, 0.04f});
        });
    }
    Rucksack(body, {0.34f, 0.38f, 0.2f}, {.rgb = 0x96835a, .grain = 0.04f}, {0x3d3a2d});
    // The roll's top, at 1.17 + 0.075 = 1.245, reaches just above the pack's bottom at 1.42 - 0.19
    // = 1.23, so it looks strapped on. It uses the chest bone left by Rucksack.
    mesh.With({0x4d6b4a}).Cylinder({-0.22f, 1.17f, -0.26f}, {0.22f, 1.17f, -0.26f}, 0.075f);
    // A radius 0.005 larger than the roll's makes the straps stand out around it.
    mesh.With({0x3d3a2d}).Mirrored([&] { mesh.Cylinder({0.1f, 1.17f, -0.26f}, {0.13f, 1.17f, -0.26f}, 0.08f); });
    // The foot is inside the pack, whose top is at 1.61, so the antenna seems to grow out of it.
    Antenna(body, {-0.13f, 1.58f, -0.22f}, 0.42f);
}

/// The four letters on a police vest, as strokes in a box one unit wide and two high.
void Lettering(Anatomy& body, Vector3 center, float unit) {
    // Each letter is one unbroken line of points. Where a letter branches, the line goes back over
    // itself, as from {1, 2} to {0.5, 2} in the last one, which does not show in a single colour.
    const MeshBuilder::Outline letters[] = {{{1, 2}, {0, 2}, {0, 1}, {1, 1}, {1, 0}, {0, 0}},
                                            {{-0.1f, 2}, {0.1f, 0}, {0.5f, 1.2f}, {0.9f, 0}, {1.1f, 2}},
                                            {{0, 0}, {0.5f, 2}, {1, 0}, {0.85f, 0.6f}, {0.15f, 0.6f}},
                                            {{0, 2}, {1, 2}, {0.5f, 2}, {0.5f, 0}}};
    // Four boxes one wide at steps of 1.6 span 3 * 1.6 + 1 = 5.8, so starting at -2.9 and -1
    // centres the word on `center`. A changed step or number of letters needs a new start.
    Vector2 corner{-2.9f, -1};
    for (const auto& strokes : letters) {
        for (std::size_t i = 1; i < strokes.size(); ++i) {
            const Vector2 run = strokes[i] - strokes[i - 1];
            // A patch is placed by its middle, hence half the run is taken back from the stroke's
            // end. For the first stroke of the last letter, the corner is at 1.9 and the middle at
            // 1.9 + 1 - 0.5 = 2.4 units.
            body.Patch(center + Vector3(corner + strokes[i] - run / 2.0f, 0) * unit,
                       Vector2{Length(run) + 0.3f, 0.34f} * unit, -Degrees(std::atan2(run.y, run.x)));
        }
        corner.x += 1.6f;
    }
}

/// Navy blue under black armour, masked, with a visor.
void Swat(Anatomy& body) {
    constexpr Paint kNavy{.rgb = 0x435782, .grain = 0.05f};
    constexpr Paint kPlate{0x3b3f49};
    const Uniform uniform{kNavy, kNavy, kPlate, {0x474c57}, kCharcoal, kCharcoal};
    MeshBuilder& mesh = body.mesh;
    Fatigues(body, uniform);
    Head(body, kFair, kCharcoal, kCharcoal);
    Eyes(body, kCharcoal);
    Vest(body, uniform);
    ThighRig(body, uniform);
    KneePads(body, kPlate);
    ShoulderPads(body, kPlate);
    Scarf(body, kCharcoal);
    Helmet(body, {0x2d3443}, 1.05f);
    Headset(body, {0x474c57});
    mesh.With({.rgb = 0x4d7ea6, .glow = 0.1f});
    // The visor sits on the front of the helmet and uses the head bone that Headset left.
    mesh.Loft({{{0, 1.89f, 0.1f}, {0.29f, 0.2f}}, {{0, 1.99f, 0.075f}, {0.27f, 0.19f}}}, 6, 0.3f);
    // The plate ends at -0.22 and the letters lie at -0.222. At 0.048 a unit the word's boxes are
    // about 0.28 wide, which fits the plate's 0.36.
    mesh.Bone(kChest).With(kCharcoal).Box({0, 1.46f, -0.195f}, {0.36f, 0.24f, 0.05f}, 0.015f);
    mesh.With({.rgb = 0xf0f0ea, .glow = 0.1f});
    Lettering(body, {0, 1.47f, -0.222f}, 0.048f);
    for (const float x : {-0.1f, 0.0f, 0.1f})
        mesh.With({0x7a828e}).Cylinder({x, 1.22f, -0.19f}, {x, 1.33f, -0.2f}, 0.035f, 6);
    Antenna(body, {-0.17f, 1.55f, -0.17f}, 0.3f);
}

/// Bare arms, jeans, a red bandana, a belt of cartridges and a machete.
void Mercenary(Anatomy& body) {
    constexpr Paint kBandana{0xb8302a};
    // All eight fields are given. Skin for both forearms and upper arms makes the grey shirt
    // sleeveless.
    const Uniform uniform{
        {0x8b8f8a}, {.rgb = 0x4a6584, .grain = 0.07f}, {0x5c4630}, {0x7c6544}, kLeather, kCharcoal, kTanned, kTanned};
    MeshBuilder& mesh = body.mesh;
    Fatigues(body, uniform);
    Head(body, kTanned, {0x2f241c}, {0x2f241c});
    Vest(body, uniform);
    ThighRig(body, uniform);
    mesh.Bone(kHead).With(kBandana).Loft(
        {{{0, 1.89f, -0.003f}, {0.26f, 0.295f}}, {{0, 1.95f, -0.003f}, {0.24f, 0.275f}}, {{0, 2, 0}, {0.13f, 0.16f}}},
        8, 0.3f);
    mesh.Mirrored([&] { mesh.Beam({0.01f, 1.91f, -0.15f}, {0.05f, 1.76f, -0.2f}, {0.045f, 0.012f}); });
    // A dark bar across the face takes the place of Eyes, which this outfit does not call.
    mesh.With({0x101114}).Box({0, 1.857f, 0.125f}, {0.21f, 0.046f, 0.04f});
    mesh.Bone(kRightArm)
        .With({0x35505c})
        .Loft({{{0.27f, 1.42f, 0}, {0.156f, 0.162f}}, {{0.27f, 1.47f, 0}, {0.164f, 0.17f}}}, 6, 0.15f);
    mesh.Bone(kChest);
    {
        // Belt and cartridges are drawn upright and tilted together by 38 degrees. The braces end
        // that tilt, so the machete below is placed from the upright body, and they free the name
        // `slung` for it.
        const auto slung = mesh.Place({0, 1.42f, -0.195f}, {0, 0, 38});
        mesh.With(kCharcoal).Box({}, {0.07f, 0.54f, 0.025f});
        // Seven cartridges from -0.195 to 0.195, which stays within the belt's half length of
        // 0.27.
        for (int i = -3; i <= 3; ++i) {
            const float y = 0.065f * static_cast<float>(i);
            mesh.With({0xd5a63d}).Cone({-0.055f, y, -0.02f}, {0.065f, y, -0.02f}, 0.022f, 0.012f, 4);
        }
    }
    // Blade, guard and handle follow each other along the tilted y axis: the blade ends at 0.21,
    // the guard sits at 0.22 and the handle runs from 0.23 to 0.39.
    const auto slung = mesh.Place({0, 1.4f, -0.25f}, {0, 0, -30});
    mesh.With({0x3b2a1c}).Taper({0, -0.05f, 0}, {0.11f, 0.52f, 0.035f}, {0.7f, 1});
    mesh.With({0xb9bec4}).Box({0, 0.22f, 0}, {0.12f, 0.025f, 0.045f});
    mesh.With(kBandana).Cylinder({0, 0.23f, 0}, {0, 0.39f, 0}, 0.024f, 5);
}

/// A snow parka with a fur collar, a fur hat and a field radio.
void North(Anatomy& body) {
    constexpr Paint kSnow{0xdde2e6, 0, 0xb4bfc8, 0.35f, 0.04f};
    constexpr Paint kFur{.rgb = 0x77614c, .grain = 0.14f};
    const Uniform uniform{kSnow, kSnow, {0x59636b}, {0x7e8a7a}, kCharcoal, kLeather};
    MeshBuilder& mesh = body.mesh;
    Fatigues(body, uniform);
    Head(body, kFair, {0x9c2f2c}, {0xb79556});
    Eyes(body, {0x8a6a38});
    Vest(body, uniform);
    ThighRig(body, uniform);
    mesh.Bone(kHips).With(kFur).Loft({{{0, 1, -0.005f}, {0.47f, 0.34f}}, {{0, 1.07f, 0}, {0.44f, 0.32f}}}, 8, 0.3f);
    body.BothSides([&](const Side& side) {
        const Vector3 shin{Physique::kThighOffset, 0.3f, -0.012f};
        // Fur cuffs above the boots. Just the bone is named here, since the fur paint is still set
        // from the hem of the parka.
        mesh.Bone(side.shin).Loft({{shin, {0.21f, 0.23f}}, {shin + kUp * 0.07f, {0.215f, 0.235f}}}, 6, 0.2f);
    });
    // The collar's axis leans forward, so the ring is higher at the back of the neck than at the
    // throat.
    mesh.Bone(kChest).With(kFur).Torus({0, 1.68f, -0.02f}, {0, 1, 0.25f}, 0.14f, 0.14f, 8, 5);
    mesh.Bone(kHead).Loft(
        {{{0, 1.89f, 0}, {0.29f, 0.31f}}, {{0, 2, 0}, {0.3f, 0.32f}}, {{0, 2.04f, 0}, {0.22f, 0.24f}}}, 8, 0.3f);
    mesh.Mirrored([&] { mesh.Taper({0.135f, 1.83f, -0.025f}, {0.05f, 0.17f, 0.12f}, {1.2f, 1.6f}); });
    mesh.Box({0, 1.96f, 0.16f}, {0.21f, 0.11f, 0.045f}, 0.015f);
    mesh.With({0xc9332c}).Disc({0, 1.96f, 0.185f}, kForward, 0.028f, 5);
    mesh.Bone(kChest).With({0x55654d}).Box({0, 1.4f, -0.25f}, {0.31f, 0.38f, 0.16f}, 0.025f);
    // The radio's box ends at -0.33 and this panel at -0.3375, so the glowing dial and the knob at
    // -0.339 lie on top of it.
    mesh.With(kCharcoal).Box({0, 1.48f, -0.33f}, {0.24f, 0.13f, 0.015f});
    mesh.Box({0, 1.31f, -0.33f}, {0.2f, 0.12f, 0.03f});
    mesh.With({.rgb = 0xffb23a, .glow = 0.9f});
    body.Patch({-0.04f, 1.49f, -0.339f}, {0.11f, 0.045f});
    mesh.With({0xc9ced4}).Disc({0.07f, 1.485f, -0.339f}, -kForward, 0.03f, 6);
    // The tip reaches 1.58 + 0.62 = 2.2, above the top of the fur hat at 2.04.
    Antenna(body, {-0.12f, 1.58f, -0.25f}, 0.62f);
}

/// Desert colours, a beard, night goggles and a light pack.
void Delta(Anatomy& body) {
    constexpr Paint kDesert = Patterned(0xdcc396, 1.7f);
    const Uniform uniform{kDesert, kDesert, {0x80694a}, {0x5d5a44}, {0x9a7c52}, {0x5d5a44}, kDark};
    MeshBuilder& mesh = body.mesh;
    Fatigues(body, uniform);
    Head(body, kDark, {0x221b17}, {0x221b17});
    Eyes(body, {0x221b17});
    Vest(body, uniform);
    ThighRig(body, uniform);
    KneePads(body, {0x5d5a44});
    Scarf(body, Patterned(0xe4dfd0, 4));
    Insignia(body, {0xe4dfd0});
    Helmet(body, {0xb59a6c}, 0.98f);
    Headset(body, {0x4c5340});
    mesh.With(kCharcoal).Box({0, 1.98f, 0.155f}, {0.06f, 0.07f, 0.06f});
    mesh.Box({0, 1.91f, -0.175f}, {0.13f, 0.07f, 0.04f});
    // Four tubes that spread as they go forward: the outer one starts at 0.075 * 0.8 = 0.06 and
    // ends at about 0.101.
    for (const float x : {-0.075f, -0.026f, 0.026f, 0.075f}) {
        const Vector3 lens{x * 1.35f, 2.04f, 0.25f};
        mesh.With(kCharcoal).Cylinder({x * 0.8f, 1.99f, 0.16f}, lens, 0.024f, 5);
        // The lens faces along its tube, which rises 0.05 over a reach of 0.09, the same ratio as
        // 0.5 to 0.9. The small step forward keeps it clear of the tube's end.
        mesh.With({.rgb = 0x62ff7c, .glow = 1}).Disc(lens + kForward * 0.004f, {x, 0.5f, 0.9f}, 0.018f, 5);
    }
    Rucksack(body, {0.27f, 0.36f, 0.13f}, {0x6f6a4c}, kCharcoal);
    mesh.With({0x4c5340}).Cylinder({0.21f, 1.08f, -0.24f}, {0.19f, 1.66f, -0.22f}, 0.042f, 6);
    // Both ends lie on the axis of the tube drawn just before, so the yellow ring fits round it.
    // Moving the tube means working these points out again.
    mesh.With({0xe0c23a}).Cylinder({0.193f, 1.56f, -0.223f}, {0.192f, 1.6f, -0.222f}, 0.046f, 6);
}

/// Sealed black armour with a power cell and orange lights.
void Elite(Anatomy& body) {
    constexpr Paint kSuit{.rgb = 0x3a3d46, .grain = 0.06f};
    constexpr Paint kArmour{0x6b7280};
    constexpr Paint kLamp{.rgb = 0xff6917, .glow = 1};
    const Uniform uniform{kSuit, kSuit, {0x41454e}, kArmour, {0x41454e}, kCharcoal, kArmour};
    MeshBuilder& mesh = body.mesh;
    Fatigues(body, uniform);
    Head(body, kCharcoal, {0x41454e}, kCharcoal);
    // Eyes is left out here, and the glowing band below takes their place on the face.
    Vest(body, uniform);
    KneePads(body, kArmour);
    ShoulderPads(body, {0xc75a1c});
    Helmet(body, kArmour, 1);
    Headset(body, kCharcoal);
    // Still on the head bone from Headset, as are the lamp at the back of the helmet and the
    // breathing mask after it.
    mesh.With(kLamp).Loft({{{0, 1.84f, 0.05f}, {0.22f, 0.19f}}, {{0, 1.88f, 0.05f}, {0.245f, 0.2f}}}, 8, 0.35f);
    mesh.Box({0, 1.93f, -0.165f}, {0.025f, 0.09f, 0.02f});
    mesh.With(kCharcoal).Cone({0, 1.78f, 0.11f}, {0, 1.755f, 0.19f}, 0.065f, 0.045f, 6);
    mesh.With(kArmour).Mirrored([&] { mesh.Cylinder({0.06f, 1.76f, 0.1f}, {0.12f, 1.73f, 0.15f}, 0.04f, 6); });
    body.BothSides([&](const Side& side) {
        mesh.Bone(side.thigh).With(kArmour).Taper({0.215f, 0.84f, 0.01f}, {0.05f, 0.24f, 0.13f}, {1.2f, 1.35f});
    });
    mesh.Bone(kChest).With(kArmour).Taper({0, 1.43f, -0.23f}, {0.25f, 0.38f, 0.12f}, {1.4f, 1.15f}, 0.03f);
    mesh.With(kCharcoal).Cylinder({0, 1.48f, -0.28f}, {0, 1.48f, -0.31f}, 0.085f);
    // The lamp paint set here also serves the two light strips drawn next.
    mesh.With(kLamp).Disc({0, 1.48f, -0.312f}, -kForward, 0.055f);
    for (const float y : {1.29f, 1.33f}) body.Patch({0, y, -0.297f}, {0.13f, 0.016f});
    mesh.With(kCharcoal).Mirrored([&] { mesh.Cylinder({0.17f, 1.24f, -0.21f}, {0.2f, 1.52f, -0.22f}, 0.04f, 6); });
}

Wardrobe& WardrobeOf(SoldierLook look) {
    // Made once, on the first call for any look, which is when the meshes of all outfits are
    // built. The list is not resized afterwards, so the references handed out stay valid.
    static std::vector<Wardrobe> wardrobes = [] {
        const auto moves = SoldierMoves();
        const auto wearing = [&](void (*outfit)(Anatomy&)) { return MakeFigure({}, outfit, Camouflage(), moves); };
        // The position in this list is the look's number, with the four medics together as the
        // first entry. A new or moved SoldierLook has to be matched in the loop below.
        std::vector<Wardrobe> made{
            {{wearing(PotHelmetMedic), wearing(CappedMedic), wearing(BoonieMedic), wearing(NettedMedic)}}};
        for (const auto outfit : {Ranger, Swat, Mercenary, North, Delta, Elite}) made.push_back({{wearing(outfit)}});
        return made;
    }();
    // A look without an entry throws std::out_of_range instead of reading past the end.
    return wardrobes.at(static_cast<std::size_t>(look));
}

}  // namespace

SoldierModel BuildSoldier(SceneObject& body, SoldierLook look) {
    SoldierModel model;
    // Next picks the outfit, so soldiers of a look with several outfits need not be dressed alike.
    auto bones = Embody(body, WardrobeOf(look).Next(), model);
    // Hand is a child of the weapon bone, so SoldierArms can shift the weapon without touching the
    // animated bone. The shield gets a mount of its own in the same way.
    model.hand = bones[kWeaponBone]->AddChild("Hand");
    model.grip = model.hand->AddChild("HandIK");
    model.shield = bones[kShieldBone]->AddChild("ShieldMount");
    // Eye, grenade point and name anchor hang on the body itself and not on a bone, so the
    // animation does not shake them.
    model.eye = body.AddChild("Eye", {0, 1.8f, 0});
    model.grenadePoint = body.AddChild("GrenadePoint", {-0.1f, 2, 0.65f});
    model.nameAnchor = body.AddChild("NameAnchor", {0, 2.35f, 0});
    // Comes last: SoldierArms copies the animator, hand and shield from the model when it is
    // constructed, and `bones` is given away here.
    body.Add<SoldierArms>(model, std::move(bones));
    return model;
}

TexturePtr SoldierPortrait(SoldierLook look) {
    static std::map<SoldierLook, TexturePtr> portraits;
    // A reference into the map, so the assignment below is what stores the portrait. A look asked
    // for the first time gets an empty entry, which is then filled.
    TexturePtr& portrait = portraits[look];
    // Uses the first outfit and not Next, so showing a portrait does not change which outfit the
    // next soldier gets.
    if (!portrait) portrait = Portrait(WardrobeOf(look).outfits.front());
    return portrait;
}

}  // namespace art
