/*
 * Draws the clothes and gear that soldiers are assembled from, as simple solids in the coordinates
 * of a standing body: y is height, positive z the front and negative x the left. All functions
 * write into the one mesh of the Anatomy they are given, and its current bone, paint and tint
 * carry over from call to call. Each function therefore names the bones it needs, but leaves its
 * last bone and paint behind, and outfits build on that when they add details of their own. Small
 * flat details are set slightly in front of the surface they decorate.
 */
#include "content/characters/soldier_gear.h"

namespace art {

namespace {

constexpr Paint kRubber{0x1d1e21};
constexpr Paint kBuckle{0xa9a9a0};

}  // namespace

void Fatigues(Anatomy& body, const Uniform& uniform) {
    MeshBuilder& mesh = body.mesh;
    body.Trunk({uniform.trousers, uniform.shirt});
    body.Legs({uniform.trousers, uniform.trousers});
    body.Boots(uniform.boots, kRubber, 0.3f);
    body.BothSides([&](const Side& side) {
        // Sleeves fall back to the shirt separately for upper arm and forearm, so rolled sleeves
        // need just `forearms` while bare arms need both.
        body.Arm(side, {uniform.upperArms.value_or(uniform.shirt), uniform.forearms.value_or(uniform.shirt)});
        // Given for the positive side alone. BothSides takes care of the mirroring, and `side` is
        // needed just to pick the bone.
        const Vector3 wrist{body.physique.shoulder, body.physique.WristHeight(), 0};
        mesh.Bone(side.hand).With(uniform.gloves);
        mesh.Loft({{wrist + kUp * 0.03f, {0.11f, 0.11f}},
                   {wrist - kUp * 0.06f, {0.115f, 0.125f}},
                   {wrist - kUp * 0.12f, {0.08f, 0.1f}}},
                  6, 0.4f);
    });
    mesh.Bone(kHips).With(uniform.webbing);
    mesh.Loft({{{0, 1.07f, 0}, {0.415f, 0.295f}}, {{0, 1.14f, 0}, {0.405f, 0.29f}}}, 8, 0.3f);
    mesh.With(kBuckle).Box({0, 1.105f, 0.147f}, {0.07f, 0.05f, 0.015f});
    mesh.With(uniform.pouches).Mirrored([&] {
        // A placement lasts as long as the variable that holds it, so the name must stay although
        // nothing reads it. Here it turns the pouch by 28 degrees to follow the hip.
        const auto onHip = mesh.Place({0.145f, 1.08f, -0.145f}, {0, -28, 0});
        mesh.Taper({}, {0.115f, 0.13f, 0.08f}, {0.92f, 0.85f});
    });
}

void Head(Anatomy& body, Paint skin, Paint chin, Paint hair) {
    MeshBuilder& mesh = body.mesh;
    // The lowest ring follows the chest and the upper one the head, so the neck stretches between
    // them when the head turns instead of tearing off.
    mesh.Loft({{{0, 1.64f, -0.005f}, {0.15f, 0.15f}, kChest, skin}, {{0, 1.77f, 0}, {0.135f, 0.14f}, kHead}}, 6);
    // One closed shape takes its colours from its rings: `chin` from 1.7, skin from 1.82 and hair
    // from 1.92 upward.
    mesh.Loft({{{0, 1.7f, 0.04f}, {0.13f, 0.16f}, kHead, chin},
               {{0, 1.75f, 0.015f}, {0.21f, 0.235f}},
               {{0, 1.82f, 0.005f}, {0.235f, 0.26f}, kHead, skin},
               {{0, 1.92f, 0.005f}, {0.235f, 0.26f}, kHead, hair},
               {{0, 1.98f, 0}, {0.15f, 0.18f}}},
              8, 0.35f);
    mesh.Bone(kHead).With(hair).Loft({{{0, 1.78f, -0.05f}, {0.19f, 0.15f}}, {{0, 1.93f, -0.04f}, {0.25f, 0.2f}}}, 8,
                                     0.35f);
    mesh.With(skin).Mirrored([&] { mesh.Cone({0.11f, 1.825f, 0.01f}, {0.14f, 1.835f, -0.005f}, 0.03f, 0.035f, 4); });
    // The mouth is the chin's colour darkened, so it suits skin, beard and mask alike. The tint
    // has to return to white before the nose is drawn, or the nose and whatever follows would be
    // darkened too.
    mesh.With(chin).Tint(kWhite.Shaded(0.6f));
    body.Patch({0, 1.768f, Anatomy::kFace + 0.001f}, {0.06f, 0.008f});
    mesh.Tint(kWhite).With(skin).Profile({{0.13f, 1.865f}, {0.165f, 1.805f}, {0.13f, 1.795f}}, 0.04f);
}

void Eyes(Anatomy& body, Paint brows) {
    // The layers of an eye are stacked 0.001 apart, white, then pupil, then brow, so that they do
    // not flicker through each other. The mouth in Head lies at 0.001, below all of them.
    constexpr float kFront = Anatomy::kFace + 0.002f;
    body.mesh.Bone(kHead).Mirrored([&] {
        body.mesh.With({0xe8e4dc});
        body.Patch({0.05f, Anatomy::kEyeHeight - 0.006f, kFront}, {0.046f, 0.02f});
        body.mesh.With({0x20242c});
        body.Patch({0.046f, Anatomy::kEyeHeight - 0.005f, kFront + 0.001f}, {0.022f, 0.022f});
        body.mesh.With(brows);
        body.Patch({0.05f, Anatomy::kEyeHeight + 0.015f, kFront + 0.002f}, {0.06f, 0.016f}, 10);
    });
}

void Vest(Anatomy& body, const Uniform& uniform) {
    MeshBuilder& mesh = body.mesh;
    mesh.Bone(kChest).With(uniform.webbing);
    mesh.Loft(
        {{{0, 1.2f, 0}, {0.41f, 0.32f}}, {{0, 1.44f, 0.003f}, {0.475f, 0.375f}}, {{0, 1.59f, 0}, {0.37f, 0.335f}}}, 8,
        0.5f);
    mesh.Mirrored([&] {
        const auto overShoulder = mesh.Place({0.135f, 0, 0});
        mesh.Profile({{-0.165f, 1.57f}, {0.165f, 1.57f}, {0.075f, 1.69f}, {-0.085f, 1.69f}}, 0.075f);
    });
    // Pouches 0.09 wide at steps of 0.105 leave gaps of 0.015 between them.
    for (const float x : {-0.105f, 0.0f, 0.105f}) {
        mesh.With(uniform.pouches).Box({x, 1.3f, 0.185f}, {0.09f, 0.15f, 0.06f});
        mesh.With(kRubber).Box({x, 1.39f, 0.19f}, {0.065f, 0.04f, 0.035f});
    }
    // Drawn outside Mirrored, so the left breast alone has this pouch.
    mesh.With(uniform.pouches).Box({-0.09f, 1.5f, 0.185f}, {0.11f, 0.08f, 0.035f});
    mesh.Mirrored([&] {
        // The flanks are what a player sees most of.
        mesh.With(uniform.pouches).Taper({0.235f, 1.3f, -0.03f}, {0.07f, 0.15f, 0.12f}, {0.9f, 0.9f});
        mesh.With(kRubber).Box({0.238f, 1.345f, -0.03f}, {0.075f, 0.022f, 0.124f});
        mesh.With(kBuckle).Box({0.135f, 1.62f, -0.135f}, {0.05f, 0.035f, 0.02f});
    });
}

void KneePads(Anatomy& body, Paint paint) {
    body.BothSides([&](const Side& side) {
        // Lofts grow along y. The quarter turn about x points that axis forward, so the pad bulges
        // out of the knee, and as it hangs on the shin it swings with the lower leg.
        const auto onKnee = body.mesh.Place({Physique::kThighOffset, 0.53f, 0.085f}, {90, 0, 0});
        body.mesh.Bone(side.shin).With(paint).Loft({{{0, -0.03f, 0}, {0.17f, 0.2f}}, {{0, 0.04f, 0}, {0.11f, 0.13f}}},
                                                   6);
    });
}

void ShoulderPads(Anatomy& body, Paint paint) {
    body.BothSides([&](const Side& side) {
        // Tied to the arm and not to the chest, so the pad rises with the arm. The tilt lets it
        // slope down over the shoulder.
        const auto onShoulder = body.mesh.Place({body.physique.shoulder + 0.025f, 1.57f, 0}, {0, 0, -28});
        body.mesh.Bone(side.arm).With(paint).Loft(
            {{{0, -0.04f, 0}, {0.22f, 0.22f}}, {{0, 0.05f, 0}, {0.2f, 0.21f}}, {{0, 0.1f, 0}, {0.11f, 0.13f}}}, 6,
            0.3f);
    });
}

void ThighRig(Anatomy& body, const Uniform& uniform) {
    MeshBuilder& mesh = body.mesh;
    mesh.Bone(kLeftThigh).With(uniform.pouches).Box({-0.225f, 0.8f, 0}, {0.055f, 0.17f, 0.14f});
    mesh.Bone(kRightThigh).With(uniform.webbing);
    // The strap reaches out to about 0.119 + 0.114 = 0.233, and the holster starts at 0.22, so the
    // two overlap and no gap shows.
    mesh.Loft({{{0.119f, 0.78f, 0.005f}, {0.222f, 0.244f}}, {{0.119f, 0.82f, 0.005f}, {0.228f, 0.252f}}}, 6, 0.15f);
    mesh.With(kRubber).Taper({0.245f, 0.83f, 0}, {0.05f, 0.2f, 0.07f}, {1, 1.6f});
}

void Insignia(Anatomy& body, Paint paint) {
    // Turns the badge's front outward from the right arm and a little to the back. In that frame
    // the plate ends at z = 0.08 and the stripes lie at 0.081.
    const auto onSleeve = body.mesh.Place({body.physique.shoulder + 0.01f, 1.49f, 0}, {0, 118, 0});
    body.mesh.Bone(kRightArm).With(kRubber).Box({0, 0, 0.07f}, {0.08f, 0.1f, 0.02f});
    body.mesh.With(paint).Mirrored([&] {
        // Each height gives one stripe that Mirrored completes to a chevron, so there are two
        // chevrons.
        for (const float y : {-0.016f, 0.016f}) body.Patch({0.014f, y, 0.081f}, {0.04f, 0.015f}, -35);
    });
}

void Scarf(Anatomy& body, Paint paint) {
    body.mesh.Bone(kChest).With(paint).Loft({{{0, 1.62f, 0.015f}, {0.26f, 0.3f}},
                                             {{0, 1.68f, 0.005f}, {0.29f, 0.29f}},
                                             {{0, 1.75f, -0.005f}, {0.2f, 0.22f}}},
                                            7);
}

void Helmet(Anatomy& body, Paint paint, float flare, std::optional<Paint> band) {
    // Rings are given in the tipped frame. Details added to a helmet need this same placement to
    // sit on it, as the Ranger's goggles do.
    const auto tipped = body.mesh.Place({0, 1.87f, -0.005f}, {-14, 0, 0});
    // `flare` scales the lowest ring alone: 1.16 makes it 0.348 wide, while 0.98 gives 0.294, just
    // inside the 0.295 of the ring above. That ring starts the band, and the third names `paint`
    // again to end it.
    body.mesh.Bone(kHead).With(paint).Loft({{{0, -0.005f, 0}, Vector2{0.3f, 0.335f} * flare},
                                            {{0, 0.04f, 0}, {0.295f, 0.325f}, kHead, band},
                                            {{0, 0.075f, 0}, {0.285f, 0.312f}, kHead, paint},
                                            {{0, 0.115f, 0}, {0.255f, 0.28f}},
                                            {{0, 0.155f, 0}, {0.18f, 0.2f}},
                                            {{0, 0.172f, 0}, {0.07f, 0.08f}}},
                                           10, 0.12f);
}

void Headset(Anatomy& body, Paint paint) {
    MeshBuilder& mesh = body.mesh;
    mesh.Bone(kHead).With(paint).Mirrored([&] { mesh.Cone({0.11f, 1.83f, 0}, {0.165f, 1.83f, 0}, 0.06f, 0.045f, 6); });
    // The microphone's arm is on the left side alone and keeps the head bone chosen for the ear
    // cups.
    mesh.With(kRubber).Pipe({{-0.15f, 1.81f, 0.03f}, {-0.12f, 1.77f, 0.13f}, {-0.04f, 1.765f, 0.16f}}, 0.008f, 3);
}

void Rucksack(Anatomy& body, Vector3 size, Paint cloth, Paint straps) {
    MeshBuilder& mesh = body.mesh;
    // The front of the pack is sunk 0.02 into the vest's back so that no gap opens. A depth of 0.2
    // puts the middle at -0.185 - 0.1 + 0.02 = -0.265 and `back` at -0.365.
    const Vector3 middle{0, kPackHeight, kVestBack - size.z / 2 + 0.02f};
    const float back = middle.z - size.z / 2;
    mesh.Bone(kChest).With(cloth).Taper(middle, size, {0.9f, 0.9f}, 0.035f);
    mesh.Tint(Color{}.Shaded(0.85f));
    // The flap spans 0.2 to 0.52 of the height above the middle, so it stands slightly over the
    // top, and it is 2 percent deeper than the pack so that its faces do not coincide with the
    // pack's.
    mesh.Box(middle + kUp * (size.y * 0.36f), {size.x * 0.96f, size.y * 0.32f, size.z * 1.02f}, 0.025f);
    mesh.Box({0, middle.y - size.y * 0.22f, back - 0.015f}, {size.x * 0.62f, size.y * 0.38f, 0.06f}, 0.015f);
    mesh.Mirrored([&] {
        mesh.Box(middle + Vector3{size.x / 2 + 0.015f, -size.y * 0.16f, 0}, {0.06f, size.y * 0.45f, size.z * 0.6f});
    });
    // Clears the shading of flap and pockets, which would otherwise darken straps, buckles and
    // later parts.
    mesh.Tint({}).Mirrored([&] {
        mesh.With(straps).Box({size.x * 0.25f, middle.y + size.y * 0.22f, back - 0.002f},
                              {0.032f, size.y * 0.46f, 0.012f});
        mesh.With(kBuckle);
        body.Patch({size.x * 0.25f, middle.y + size.y * 0.14f, back - 0.01f}, {0.04f, 0.03f});
    });
}

void Antenna(Anatomy& body, Vector3 foot, float length) {
    // `length` is the rise in height. The tip also leans left and back in proportion: at 0.42 it
    // ends about 0.025 to the left and 0.05 behind the foot.
    body.mesh.Bone(kChest).With(kRubber).Cone(foot, foot + Vector3{-0.06f, 1, -0.12f} * length, 0.012f, 0.005f, 4);
}

}  // namespace art
