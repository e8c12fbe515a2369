/*
 * Builds the kinds of zombie, and the boss, out of shared body parts, clothes and animations. An
 * outfit is a function that adds a whole figure to an Anatomy, and a table ties up to three of
 * them to a physique and a bearing for each look. The first request for a look turns its row into
 * finished figures that are kept for the life of the program; later requests only take one and
 * attach it. Within an outfit the order of calls matters, because the builder keeps the last bone
 * and paint, and the shared parts change them.
 */
#include <array>

#include "content/characters/cloth.h"
#include "content/characters/moves.h"
#include "content/characters/zombie_flesh.h"
#include "content/effects/effects.h"
#include "engine/scene/scene_object.h"

namespace art {

namespace {

using Arms = Bearing::Arms;

/// An office worker in what is left of a shirt and tie.
template <std::uint32_t kShirtColor, std::uint32_t kTrousersColor, std::uint32_t kSkinColor>
void Civilian(Anatomy& body) {
    // The colours are template arguments because the breed table stores plain pointers to
    // functions that take nothing but the Anatomy.
    constexpr Paint kSkin = Patterned(kSkinColor, 1.3f);
    constexpr Paint kShirt = Patterned(kShirtColor);
    constexpr Paint kTrousers = Patterned(kTrousersColor);
    MeshBuilder& mesh = body.mesh;
    body.Trunk({kTrousers, kShirt, {0.36f, 0.24f}, {0.32f, 0.22f}, {0.43f, 0.26f}});
    body.Legs({kTrousers, kTrousers, 0.86f});
    body.Boots({0x3a2a20}, {0x1d1a18}, 0);
    Skull(body, kSkin, 0xffe27a);
    body.BothSides([&](const Side& side) {
        ClawedArm(body, side, {side.sign > 0 ? kShirt : kSkin, kSkin, 0.78f}, kSkin, kGore, 0.11f);
    });
    mesh.Bone(kRightArm).With(kShirt);
    // The torn end of the right sleeve circles the arm, so its x of 0.25 has to match the shoulder
    // width in the breed table.
    Tatters(body, {0.25f, 1.32f, 0}, {0.13f, 0.135f}, 0.12f);
    mesh.Bone(kHips);
    // Only the bone changes: the shirt paint chosen for the sleeve also colours this hem and the
    // collar.
    Tatters(body, {0, 1.13f, 0}, {0.38f, 0.27f}, 0.2f);
    mesh.Bone(kChest).Loft({{{0, 1.66f, -0.005f}, {0.22f, 0.21f}}, {{0, 1.72f, -0.015f}, {0.18f, 0.17f}}}, 6);
    mesh.With({0xa32424}).Sheet({{0, 1.68f, 0.11f}, {-0.025f, 1.52f, 0.15f}, {0.035f, 1.52f, 0.15f}});
    mesh.Sheet({{-0.025f, 1.52f, 0.15f},
                {-0.02f, 1.3f, 0.16f},
                {0.025f, 1.25f, 0.16f},
                {0.06f, 1.31f, 0.16f},
                {0.035f, 1.52f, 0.15f}});
    // One hole in front and one in the back; the sign of z tells OpenRibs which way the ribs face.
    OpenRibs(body, {-0.11f, 1.42f, 0.122f});
    OpenRibs(body, {0.07f, 1.44f, -0.115f});
    // OpenRibs leaves the chest bone and the colour of old bone selected, so both are replaced
    // before the hair.
    mesh.Bone(kHead).With({.rgb = 0x35291f, .grain = 0.2f});
    mesh.Loft({{{0.01f, 1.85f, -0.06f}, {0.23f, 0.18f}},
               {{0.015f, 1.96f, -0.02f}, {0.24f, 0.27f}},
               {{0.03f, 2.02f, -0.01f}, {0.13f, 0.17f}}},
              7);
}

/// A heavy labourer in a hard hat and a bright vest.
template <std::uint32_t kVestColor, std::uint32_t kHatColor>
void Worker(Anatomy& body) {
    constexpr Paint kSkin = Patterned(0x8d9a8f, 1.3f);
    constexpr Paint kJeans = Patterned(0x40597a);
    constexpr Paint kFlannel = Patterned(0x55504a);
    MeshBuilder& mesh = body.mesh;
    body.Trunk({kJeans, kFlannel, {0.41f, 0.28f}, {0.42f, 0.32f}, {0.48f, 0.3f}, 0.02f});
    body.Legs({kJeans, kJeans});
    body.Boots({0x7a5630}, {0x1d1a18}, 0.22f);
    Skull(body, kSkin, 0xffb45a);
    body.BothSides([&](const Side& side) {
        ClawedArm(body, side, {kFlannel, side.sign > 0 ? kGore : kSkin, 0.95f}, kSkin, kGore, 0.1f);
    });
    constexpr Paint kVest = Patterned(kVestColor);
    // Rings with a paint of their own start a new colour, which makes the pale strip from 1.29 to
    // 1.35. The vest is slightly wider than the trunk beneath it so that the flannel stays
    // covered.
    mesh.Loft({{{0, 1.17f, 0.02f}, {0.45f, 0.34f}, kChest, kVest},
               {{0, 1.29f, 0.02f}, {0.455f, 0.35f}, kChest, Paint{.rgb = 0xd8dcc8, .glow = 0.15f}},
               {{0, 1.35f, 0.018f}, {0.47f, 0.345f}, kChest, kVest},
               {{0, 1.5f, 0.01f}, {0.49f, 0.33f}},
               {{0, 1.66f, -0.005f}, {0.37f, 0.25f}}},
              8, 0.35f);
    mesh.Bone(kChest).With(kVest);
    Tatters(body, {0, 1.18f, 0.02f}, {0.46f, 0.35f}, 0.13f);
    // The rod goes in at the chest and comes out of the back, from z 0.34 to -0.42, and moves with
    // the chest bone.
    mesh.With({0x6b4a38}).Cylinder({0.1f, 1.42f, 0.34f}, {0.15f, 1.62f, -0.42f}, 0.016f, 4);
    // From here on coordinates are relative to a tilted frame on the head, which is why the hat's
    // heights start from 0 and why it is built last.
    const auto askew = mesh.Place({0, 1.93f, 0}, {-12, 0, 9});
    mesh.Bone(kHead).With({.rgb = kHatColor, .grain = 0.06f});
    mesh.Loft({{{0, 0, 0.025f}, {0.32f, 0.39f}},
               {{0, 0.02f, 0}, {0.27f, 0.3f}},
               {{0, 0.09f, 0}, {0.24f, 0.27f}},
               {{0, 0.135f, 0}, {0.11f, 0.15f}}},
              8);
}

/// Long hair, a hospital gown and bandages.
template <std::uint32_t kGownColor, std::uint32_t kHairColor>
void Patient(Anatomy& body) {
    constexpr Paint kSkin = Patterned(0xb4b3a8, 1.3f);
    constexpr Paint kGown = Patterned(kGownColor);
    constexpr Paint kBandage = Patterned(0xe0dac6);
    MeshBuilder& mesh = body.mesh;
    body.Trunk({kGown, kGown, {0.37f, 0.25f}, {0.29f, 0.21f}, {0.39f, 0.27f}});
    body.Legs({kSkin, kSkin, 0.72f});
    BareFeet(body, kSkin);
    Skull(body, kSkin, 0xff5a4a);
    body.BothSides([&](const Side& side) {
        ClawedArm(body, side, {kSkin, side.sign > 0 ? kSkin : kBandage, 0.66f}, kSkin, kGore, 0.13f);
        // Positions inside BothSides are given for the right side, where x is positive, and serve
        // for both arms.
        mesh.Bone(side.arm).With(kGown).Loft(
            {{{0.235f, 1.46f, 0}, {0.145f, 0.15f}}, {{0.225f, 1.65f, 0}, {0.12f, 0.14f}}}, 6);
    });
    mesh.Bone(kHips).With(kGown).Loft({{{0, 0.82f, 0}, {0.46f, 0.36f}}, {{0, 1.1f, 0}, {0.35f, 0.25f}}}, 10);
    Tatters(body, {0, 0.825f, 0}, {0.47f, 0.37f}, 0.2f);
    mesh.Bone(kRightShin)
        .With(kBandage)
        .Loft({{{0.115f, 0.24f, -0.01f}, {0.12f, 0.135f}}, {{0.115f, 0.38f, -0.012f}, {0.145f, 0.16f}}}, 6);
    OpenRibs(body, {0, 1.42f, -0.118f});
    mesh.Bone(kHead).With({.rgb = kHairColor, .grain = 0.25f});
    mesh.Loft({{{0, 1.7f, -0.075f}, {0.29f, 0.19f}},
               {{0, 1.9f, -0.045f}, {0.29f, 0.25f}},
               {{0, 1.97f, -0.005f}, {0.25f, 0.29f}},
               {{0, 2.025f, -0.01f}, {0.12f, 0.15f}}},
              8, 0.2f);
    // Tatters also serves for the ragged ends of the hair, in the hair colour and on the head bone
    // set above.
    Tatters(body, {0, 1.71f, -0.075f}, {0.29f, 0.2f}, 0.2f);
    mesh.Sheet({{0.02f, 1.98f, 0.145f}, {0.135f, 1.95f, 0.1f}, {0.125f, 1.62f, 0.13f}});
}

/// A hooded shadow with blades for fingers.
void Stalker(Anatomy& body) {
    constexpr Paint kSkin{.rgb = 0x62717e, .grain = 0.08f};
    constexpr Paint kRags{.rgb = 0x2d323d, .grain = 0.2f};
    constexpr Paint kFrost{.rgb = 0x6fe6ff, .glow = 0.9f};
    MeshBuilder& mesh = body.mesh;
    body.Trunk({kRags, kRags, {0.31f, 0.22f}, {0.24f, 0.18f}, {0.41f, 0.26f}});
    body.Legs({kRags, kSkin, 0.7f});
    BareFeet(body, kSkin);
    Skull(body, kSkin, kFrost.rgb);
    body.BothSides([&](const Side& side) { ClawedArm(body, side, {kRags, kSkin, 0.64f}, kSkin, {0xaebcc6}, 0.34f); });
    mesh.Bone(kHead).With(kRags);
    mesh.Loft({{{0, 1.7f, -0.05f}, {0.3f, 0.24f}},
               {{0, 1.9f, -0.04f}, {0.31f, 0.29f}},
               {{0, 1.95f, 0.005f}, {0.29f, 0.37f}},
               {{0, 2.1f, -0.1f}, {0.03f, 0.05f}}},
              8, 0.2f);
    mesh.Bone(kChest).Loft({{{0, 1.48f, -0.01f}, {0.56f, 0.35f}},
                            {{0, 1.64f, -0.01f}, {0.52f, 0.28f}},
                            {{0, 1.73f, -0.02f}, {0.22f, 0.2f}}},
                           10);
    Tatters(body, {0, 1.485f, -0.01f}, {0.57f, 0.36f}, 0.36f);
    mesh.Bone(kHips);
    Tatters(body, {0, 1.08f, 0}, {0.35f, 0.26f}, 0.45f);
    // SpineSpikes chooses its bone but not its paint, so the glow must be set first. The depth of
    // 0.13 is half the 0.26 given to the trunk, which puts the spikes on its surface.
    mesh.With(kFrost);
    SpineSpikes(body, 0.13f, 0.13f);
}

/// Swollen with glowing sacs of venom.
void Spitter(Anatomy& body) {
    constexpr Paint kSkin = Patterned(0x705a8a, 1.3f);
    constexpr Paint kSac{0x9a3fd6, 0.4f, 0x7029b0, 0.4f};
    constexpr Paint kRags{.rgb = 0x2e2a33, .grain = 0.1f};
    MeshBuilder& mesh = body.mesh;
    body.Trunk({kRags, kSkin, {0.34f, 0.24f}, {0.3f, 0.24f}, {0.48f, 0.34f}});
    body.Legs({kRags, kSkin, 0.78f});
    BareFeet(body, kSkin);
    Skull(body, kSkin, 0xf2b8ff);
    body.BothSides([&](const Side& side) {
        ClawedArm(body, side, {kSkin, kSkin, 0.7f}, kSkin, {0x241a30}, 0.17f);
        mesh.Bone(side.thigh).With(kRags);
        Tatters(body, {0.115f, 0.6f, 0.005f}, {0.16f, 0.17f}, 0.15f);
    });
    mesh.Bone(kChest).With(kSac).Ellipsoid({0, 1.56f, 0.16f}, {0.17f, 0.16f, 0.16f});
    mesh.Sphere({0.15f, 1.72f, -0.24f}, 0.23f)
        .Sphere({-0.2f, 1.66f, -0.2f}, 0.18f, 7)
        .Sphere({-0.02f, 1.4f, -0.22f}, 0.16f, 7);
    mesh.Sphere({0.31f, 1.7f, -0.02f}, 0.09f, 5).Sphere({-0.12f, 1.28f, 0.1f}, 0.07f, 5);
    mesh.With(kSkin).Mirrored([&] {
        mesh.Pipe({{0.1f, 1.4f, -0.14f}, {0.34f, 1.55f, -0.3f}, {0.36f, 1.88f, -0.3f}, {0.24f, 2.06f, -0.18f}}, 0.045f,
                  4, 0.006f);
    });
    // Hung on the jaw so that the drip moves with the mouth.
    mesh.Bone(kJaw).With(kSac).Cone({0.02f, 1.75f, 0.135f}, {0.02f, 1.58f, 0.16f}, 0.022f, 0.004f, 4);
}

// Shared by two outfits that differ only in their paints; the size comes from the physique, not
// from here.
void Brute(Anatomy& body, Paint hide, Paint fire) {
    constexpr Paint kCinder{.rgb = 0x2a2024, .grain = 0.12f};
    MeshBuilder& mesh = body.mesh;
    body.Trunk({kCinder, hide, {0.4f, 0.28f}, {0.38f, 0.3f}, {0.68f, 0.44f}});
    body.Legs({kCinder, hide, 1.08f});
    BareFeet(body, kCinder);
    Skull(body, kOldBone, fire.rgb);
    body.BothSides([&](const Side& side) {
        ClawedArm(body, side, {hide, kCinder, 1.25f, 1.25f}, hide, kOldBone, 0.17f);
        // Taken from the physique, like the elbow height, so the spikes stay on the arm if the
        // proportions change.
        const float x = body.physique.shoulder;
        mesh.Bone(side.arm).With(hide).Ellipsoid({x, 1.6f, 0}, {0.17f, 0.15f, 0.16f}, 6);
        mesh.With(kOldBone).Cone({x, 1.68f, 0}, {x + 0.14f, 1.98f, -0.05f}, 0.06f, 0, 4);
        mesh.Cone({x + 0.08f, 1.62f, 0}, {x + 0.32f, 1.76f, -0.03f}, 0.05f, 0, 4);
        const float elbow = body.physique.ElbowHeight();
        mesh.Bone(side.forearm).Cone({x, elbow - 0.08f, -0.05f}, {x, elbow + 0.08f, -0.3f}, 0.05f, 0, 4);
        // Horns and chest bars are built inside the same callback to be repeated on the other
        // side, though they belong to bones in the middle.
        mesh.Bone(kHead).With(kCinder);
        mesh.Pipe({{0.08f, 1.94f, 0.03f}, {0.19f, 2, 0}, {0.22f, 2.12f, 0.05f}, {0.15f, 2.22f, 0.13f}}, 0.05f, 4,
                  0.004f);
        mesh.Bone(kChest).With(fire);
        for (const float y : {1.36f, 1.44f, 1.52f}) {
            // The bars lean out with the chest: z starts at 0.19 for the lowest and reaches 0.23
            // for the one at 1.52.
            mesh.Beam({0.03f, y - 0.02f, 0.19f + (y - 1.36f) * 0.25f}, {0.19f, y + 0.03f, 0.175f + (y - 1.36f) * 0.25f},
                      {0.03f, 0.024f});
        }
    });
    mesh.Bone(kChest).With(hide).Ellipsoid({0, 1.62f, -0.1f}, {0.26f, 0.2f, 0.2f}, 7);
    mesh.With(kOldBone);
    SpineSpikes(body, 0.24f, 0.24f);
    mesh.Bone(kHips).With(kCinder);
    Tatters(body, {0, 1.08f, 0}, {0.44f, 0.32f}, 0.36f);
}

void Nightmare(Anatomy& body) { Brute(body, Patterned(0x9c3430), {.rgb = 0xff7a24, .glow = 1.2f}); }

// Same body as the Nightmare, made a giant by the physique in BuildBoss.
void Boss(Anatomy& body) { Brute(body, Patterned(0x5f7340, 0.6f), {.rgb = 0xb6ff3a, .glow = 1.2f}); }

/// Bloated and boiling, burst out of a protective suit.
void Corroded(Anatomy& body) {
    constexpr Paint kSkin = Patterned(0x8a9a3c, 1.3f);
    constexpr Paint kSuit = Patterned(0xc9a92c);
    constexpr Paint kBoil{0xb4e030, 0.55f, 0x86c426, 0.4f};
    MeshBuilder& mesh = body.mesh;
    body.Trunk({kSuit, kSkin, {0.54f, 0.4f}, {0.62f, 0.52f}, {0.6f, 0.44f}, 0.06f});
    body.Legs({kSuit, kSuit, 1.22f});
    body.Boots({0x2c2f27}, {0x1d1a18}, 0);
    Skull(body, kSkin, 0xe4ff6a);
    body.BothSides([&](const Side& side) {
        // The right arm swells to 1.4, which also enlarges its hand: 1.1 * 1.4 gives 1.54, against
        // 1.1 on the left.
        const bool swollen = side.sign > 0;
        ClawedArm(body, side, {swollen ? kSkin : kSuit, kSkin, 1.1f, swollen ? 1.4f : 1}, kSkin, {0x3d4520}, 0.08f);
    });
    mesh.Bone(kChest).With(kSkin).Ellipsoid({0, 1.26f, 0.14f}, {0.33f, 0.29f, 0.29f}, 10);
    mesh.Ellipsoid({0.05f, 1.66f, -0.08f}, {0.26f, 0.17f, 0.2f}, 7);
    // x, y and z place a boil and w is its radius. All of these ride on the chest bone.
    const Vector4 boils[] = {{0.13f, 1.33f, 0.38f, 0.1f},   {-0.15f, 1.2f, 0.37f, 0.075f}, {-0.19f, 1.5f, 0.21f, 0.07f},
                             {0.23f, 1.77f, -0.08f, 0.12f}, {-0.13f, 1.74f, -0.2f, 0.1f},  {0.1f, 1.47f, -0.22f, 0.12f},
                             {-0.18f, 1.3f, -0.17f, 0.08f}, {0.31f, 1.22f, 0.16f, 0.07f}};
    for (const Vector4& boil : boils) mesh.With(kBoil).Sphere(Vector3(boil), boil.w, 5);
    mesh.Bone(kRightForearm).Sphere({0.42f, 1.17f, 0.03f}, 0.07f, 5);
    mesh.Bone(kHips).With(kSuit);
    Tatters(body, {0, 1.1f, 0.03f}, {0.62f, 0.5f}, 0.26f);
}

/// Flayed and pale, on all fours.
void Crawler(Anatomy& body) {
    // Modelled standing up like the others; the crawling pose tips the trunk forward later, so the
    // heights here are upright ones.
    constexpr Paint kSkin = Patterned(0xcfa595, 1.3f);
    body.Trunk({{0x4c4238}, kSkin, {0.3f, 0.21f}, {0.22f, 0.17f}, {0.42f, 0.28f}});
    body.Legs({{.rgb = 0x4c4238, .grain = 0.1f}, kSkin, 0.66f});
    BareFeet(body, kSkin);
    Skull(body, kSkin, 0xff3a2a);
    body.BothSides([&](const Side& side) {
        ClawedArm(body, side, {kSkin, kSkin, 0.72f, 1.1f}, kGore, kOldBone, 0.19f);
    });
    for (const float x : {-0.11f, 0.11f}) OpenRibs(body, {x, 1.47f, -0.12f});
    body.mesh.With(kOldBone);
    SpineSpikes(body, 0.13f, 0.2f);
    body.mesh.Bone(kHead)
        .With({.rgb = 0xc25a62, .grain = 0.2f})
        .Ellipsoid({0, 1.97f, -0.02f}, {0.105f, 0.07f, 0.125f}, 7);
}

struct Breed {
    // Slots without an outfit are null, as in the rows that list only one, and WardrobeOf skips
    // them.
    std::array<void (*)(Anatomy&), 3> outfits;
    Physique physique;
    Bearing bearing;
};

constexpr Physique kBrutePhysique{.scale = 1.25f, .shoulder = 0.39f, .upperArm = 0.4f, .forearm = 0.4f, .girth = 1.2f};
constexpr Bearing kBruteBearing{.arms = Arms::Spread, .hunch = 24, .crouch = 0.08f, .waddle = 5};

/// In the order of `ZombieLook`.
constexpr Breed kBreeds[kZombieLookCount] = {
    {{Civilian<0xcfd0c6, 0x5b5a68, 0x8fa67c>, Civilian<0x8fa9c9, 0x8a7a5c, 0x9aa08c>,
      Civilian<0xc2a86a, 0x3f4a3f, 0x7f9a8c>},
     {.shoulder = 0.25f},
     {.arms = Arms::Reaching, .hunch = 12, .headTilt = 14, .limp = 0.35f}},
    {{Worker<0xe8701c, 0xe8bd28>, Worker<0xbfc93a, 0xdcdcd4>, Worker<0x4a78b0, 0xd9641c>},
     {.scale = 1.02f, .shoulder = 0.29f},
     {.arms = Arms::Lopsided, .hunch = 16, .headTilt = -8, .limp = 1, .waddle = 6}},
    {{Patient<0x6fb0ab, 0x1f1b20>, Patient<0xd4d2c8, 0x6b3520>, Patient<0xc48f9f, 0xa8935a>},
     {.scale = 0.97f, .shoulder = 0.23f},
     {.arms = Arms::Reaching, .hunch = 20, .headTilt = -24, .limp = 0.6f}},
    {{Stalker},
     {.shoulder = 0.25f, .upperArm = 0.36f, .forearm = 0.34f},
     {.arms = Arms::Spread, .hunch = 34, .crouch = 0.16f, .waddle = 2}},
    {{Spitter},
     {.scale = 1.04f, .upperArm = 0.36f, .forearm = 0.35f},
     {.arms = Arms::Lopsided, .hunch = 24, .crouch = 0.09f, .headTilt = 8}},
    {{Nightmare}, kBrutePhysique, kBruteBearing},
    {{Corroded},
     {.scale = 1.08f, .shoulder = 0.35f, .girth = 1.45f},
     {.arms = Arms::Spread, .hunch = 4, .headTilt = 12, .waddle = 9}},
    {{Crawler}, {.shoulder = 0.25f, .upperArm = 0.38f, .forearm = 0.38f}, {.arms = Arms::Crawling}},
};

Wardrobe& WardrobeOf(ZombieLook look) {
    static std::array<Wardrobe, kZombieLookCount> wardrobes;
    // at() throws for a look out of range, so the plain index into the breeds below is never
    // reached with one.
    Wardrobe& wardrobe = wardrobes.at(static_cast<std::size_t>(look));
    // An empty wardrobe means that the look has not been built yet. Filling happens once, before
    // the first return, so later calls do not move the figures in the list.
    if (!wardrobe.outfits.empty()) return wardrobe;
    const Breed& breed = kBreeds[static_cast<std::size_t>(look)];
    // All outfits of a look share one set of clips, since these depend on the physique and bearing
    // alone.
    const auto moves = ZombieMoves(breed.physique, breed.bearing);
    for (const auto outfit : breed.outfits) {
        if (outfit != nullptr) wardrobe.outfits.push_back(MakeFigure(breed.physique, outfit, Filth(), moves));
    }
    return wardrobe;
}

SceneObject& AddHidden(SceneObject& body, const char* name, Vector3 position, void (*build)(SceneObject&)) {
    SceneObject& effect = body.AddChild(name, position);
    // Switched off before it is built, so that nothing in it shows until it is wanted.
    effect.SetActive(false);
    build(effect);
    return effect;
}

}  // namespace

ZombieModel BuildZombie(SceneObject& body, ZombieLook look) {
    ZombieModel model;
    const auto bones = Embody(body, WardrobeOf(look).Next(), model);
    const bool crawls = look == ZombieLook::Crawler;
    // Set after Embody, which is given the model, and before the stun marker, which reads the
    // height. A crawler's marker ends up at 1.2.
    if (crawls) model.height = 1;
    const Breed& breed = kBreeds[static_cast<std::size_t>(look)];
    // Lowered by one and a half times the crouch, then scaled: a Nightmare's 0.08 gives (1.36 -
    // 0.12) * 1.25 = 1.55.
    const Vector3 chest = Vector3{0, 1.36f - 1.5f * breed.bearing.crouch, 0.05f} * breed.physique.scale;
    model.aimPoint = body.AddChild("AimPoint", crawls ? Vector3{0, 0.55f, 0.1f} : chest);
    model.stunMarker = AddHidden(body, "StunMarker", {0, model.height + 0.2f, crawls ? 0.45f : 0.2f}, BuildStunMarker);
    // Not scaled, because Throttle holds the victim 0.8 ahead whatever the zombie's size.
    model.catchEffect = AddHidden(body, "CatchAura", {0, 1.5f, 0.8f}, BuildCatchAura);
    if (look == ZombieLook::Corroded) BuildCorrosion(bones[kHips]->AddChild("Fumes"));
    return model;
}

CharacterModel BuildBoss(SceneObject& body) {
    // Runs once, on the first call; later bosses use the same figure.
    static const Figure figure = [] {
        Physique giant = kBrutePhysique;
        giant.scale = 2.1f;
        // The same enlarged physique must go to the mesh and to the clips, or the poses would not
        // fit the limbs.
        return MakeFigure(giant, Boss, Filth(), BossMoves(giant, kBruteBearing));
    }();
    CharacterModel model;
    Embody(body, figure, model);
    return model;
}

}  // namespace art
