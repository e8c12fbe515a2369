/*
 * Poses soldiers by formula and gathers the resulting clips into one animation graph. Most
 * movements start from a Stance, which Hold turns into chest, head, weapon, shield and arm poses,
 * and then add hips, feet or a free hand. SoldierMoves stacks the layers: legs first, then arms
 * masked to the upper body, then additive offsets for looking, recoil and sidesteps. Hold and some
 * movements also write shares to kGripBone, from which SoldierArms learns how firmly the hands
 * must stay on the real weapon.
 */
#include "content/characters/moves.h"
#include "content/characters/poser.h"

namespace art {

namespace {

// The view's pitch at the two ends of "lookDirection", and the share of it that the waist takes.
constexpr float kLookDown = 45;
constexpr float kLookUp = -30;
// Looking down by 45, the waist bends 22.5 and the aiming arms add the other 22.5. Look and Aim
// both derive their part from this value, so the two stay in step.
constexpr float kWaistShare = 0.5f;
/// How far the hips turn toward the way of a sidestep.
constexpr float kSidestepTurn = 48;
constexpr Seconds kStepFade = 0.18s;

/// The upper body. Places are given as if the hips were at rest.
struct Stance {
    // Strike, Draw and CheckWeapon fill these fields by position, and Between lists them by
    // position too, so a new or moved field has to be carried through all of those. Fields left
    // out keep their defaults, such as an `ownCarry` of 1.
    Vector3 chest;
    Vector3 head;
    Vector3 grip;
    Vector3 weapon;
    Vector3 shield{-0.08f, 1.25f, 0.45f};
    float shieldTilt = 0;
    /// How much pistols and hip-fired weapons leave this pose for their own.
    float ownCarry = 1;
};

const Stance kReady{
    .chest{5, 30, 0}, .head{2, 2, 0}, .grip{0.28f, 1.33f, 0.27f}, .weapon{-16, -2, -8}, .ownCarry = 0.4f};
const Stance kAimed{.chest{7, 36, 0}, .head{5, 5, -7}, .grip{0.24f, 1.53f, 0.38f}, .weapon{0, 0, 0}};

// Angles are blended one by one as plain numbers, so a turn goes the way the numbers go and not by
// the shortest arc.
Stance Between(const Stance& from, const Stance& to, float share) {
    return {Lerp(from.chest, to.chest, share),      Lerp(from.head, to.head, share),
            Lerp(from.grip, to.grip, share),        Lerp(from.weapon, to.weapon, share),
            Lerp(from.shield, to.shield, share),    Lerp(from.shieldTilt, to.shieldTilt, share),
            Lerp(from.ownCarry, to.ownCarry, share)};
}

/// Poses the upper body, with both hands on a rifle, on hips that are at rest.
void Hold(Poser& poser, const Stance& stance) {
    // Where the left hand holds a rifle, measured from its grip in the weapon's own frame.
    const Vector3 foreEnd{0, 0.05f, 0.27f};
    poser.Face(kChest, stance.chest);
    poser.Face(kHead, stance.head);
    poser.Put(kWeaponBone, stance.grip, stance.weapon);
    poser.Put(kShieldBone, stance.shield, {stance.shieldTilt, 0, 0});
    // This bone carries data: x and y are the firmness of the left and right hand, z is the carry
    // share. Movements that free the left hand overwrite it after Hold.
    poser.Set(kGripBone, {.position{1, 1, stance.ownCarry}});
    // Read after the chest has been turned, because the elbows are to point in directions that
    // turn along with it.
    const Quaternion chest = poser.Where(kChest).rotation;
    poser.Reach(kRightSide, stance.grip, chest * GunElbow(kRightSide));
    poser.Reach(kLeftSide, stance.grip + Euler(stance.weapon) * foreEnd, chest * GunElbow(kLeftSide));
}

void Idle(Poser& poser, float phase) {
    Stance stance = kReady;
    stance.chest.x += Sway(phase);
    stance.grip.y += 0.008f * Sway(phase, 1, 0.6f);
    Hold(poser, stance);
    // Hips come after Hold, whose places count from hips at rest, and the feet come after the
    // hips.
    poser.Hips({0, -0.045f + 0.005f * Sway(phase), 0});
    poser.Plant(kLeftSide, {-0.18f, 0.15f}, -4);
    poser.Plant(kRightSide, {0.2f, -0.14f}, 34);
}

/// A quick, level step toward `heading` on hips turned by `facing`.
ClipMaker::Movement Advance(float heading, float facing) {
    // Captures by copy, since the movement is run after Advance has returned and its parameters
    // are gone.
    return [=](Poser& poser, float phase) {
        Hold(poser, kReady);
        poser.Hips({0, -0.1f - 0.022f * Sway(phase, 2, 0.15f), 0},
                   {0, facing + 2 * Sway(phase, 1, -0.25f), Sway(phase)});
        poser.Step({.heading = heading, .stride = 0.88f, .contact = 0.38f, .lift = 0.2f, .facing = facing * 1.3f},
                   phase);
    };
}

void Run(Poser& poser, float phase) {
    const float swing = Sway(phase, 1, -0.25f);
    // The chest's yaw falls with `swing` while the hips' yaw rises with it, which gives the
    // counter-twist of a runner.
    Hold(poser, {.chest{9, 20 - 13 * swing, 0},
                 .head{-4, -5 * swing, 0},
                 .grip{0.27f - 0.04f * swing, 1.3f, 0.27f + 0.03f * swing},
                 .weapon{-42, -12 - 14 * swing, -12},
                 .ownCarry = 0.25f});
    poser.Hips({0, -0.08f - 0.04f * Sway(phase, 2, 0.05f), 0.04f}, {7, 7 * swing, 2 * Sway(phase)});
    poser.Step({.stride = 1, .contact = 0.29f, .lift = 0.44f, .straddle = 0.085f}, phase);
}

// Used by the leg layer and by the arm layer's "Held" state under the same flag and with the same
// 1.1 s cycle, so that both halves of the body show one movement.
void Struggle(Poser& poser, float phase) {
    Hold(poser, {.chest{-16, 18 * Sway(phase), 5 * Sway(phase, 2)},
                 .head{-20, 30 * Sway(phase, 2), 0},
                 .grip{0.42f, 1.2f, 0.08f + 0.08f * Sway(phase)},
                 .weapon{55, 25, 0},
                 .shield{-0.4f, 1.2f, 0.2f},
                 .ownCarry = 0});
    poser.Reach(kLeftSide, {-0.1f, 1.68f + 0.06f * Sway(phase, 3), 0.3f}, {-1, -1, 0});
    // Lets go with the left hand. With the 1 that Hold wrote, SoldierArms would pull the hand back
    // onto the weapon.
    poser.Set(kGripBone, {.position{0, 1, 0}});
    poser.Hips({0, 0.14f, 0});
    // The feet are placed in the air and kick in opposite directions through `side.sign`, as the
    // body hangs.
    for (const Side& side : kSides) {
        const float kick = side.sign * Sway(phase, 2);
        poser.Foot(side, {side.sign * 0.15f, 0.36f + 0.08f * kick, 0.2f * kick - 0.1f}, {45, 0, 0}, kForward);
    }
}

/// The part of the view's pitch that the waist leaves to the arms.
ClipMaker::Movement Aim(float viewPitch) {
    return [pitch = viewPitch * (1 - kWaistShare)](Poser& poser, float phase) {
        const Vector3 shoulder{0.2f, 1.6f, 0.05f};
        Stance stance = kAimed;
        // Swings the grip around the shoulder instead of tilting the weapon in place, so the arms
        // keep their reach. For a remaining pitch of 22.5 the grip sinks from 1.53 to about 1.41.
        stance.grip = shoulder + Euler(pitch, 0, 0) * (stance.grip - shoulder) + kUp * (0.003f * Sway(phase));
        stance.weapon.x = pitch;
        stance.head.x += pitch / 2;
        Hold(poser, stance);
    };
}

void Reload(Poser& poser, float phase) {
    // Peaks at 0.68, just after the left hand is back at the weapon at 0.66, so the weapon jolts
    // as if struck by it.
    const float slap = Curve(phase, {{0.62f, 0}, {0.68f, 1}, {0.8f, 0}});
    Hold(poser, {.chest{8, 26, 0},
                 .head{18, 24, 0},
                 .grip{0.27f, 1.42f + 0.03f * slap, 0.33f},
                 .weapon{-44 - 5 * slap, 4, -35},
                 .ownCarry = 0});
    // Read after Hold, so the hand's goal follows the weapon through its jolt. The path begins and
    // ends at `well`, which lets the clip loop without a jump.
    const BonePose weapon = poser.Where(kWeaponBone);
    const Vector3 well = weapon.position + weapon.rotation * Vector3{0, -0.08f, 0.16f};
    const Vector3 below = well + Vector3{-0.12f, -0.16f, 0};
    const Vector3 pouch{-0.27f, 1.1f, 0.06f};
    poser.Reach(kLeftSide,
                Path(phase, {{0, well}, {0.1f, below}, {0.28f, pouch}, {0.4f, pouch}, {0.58f, below}, {0.66f, well}}),
                {-1, -0.5f, -0.5f});
    poser.Set(kGripBone, {.position{0, 1, 0}});
}

void Strike(Poser& poser, float phase) {
    const Stance drawn{{-4, 50, 0}, {0, 8, 0}, {0.36f, 1.45f, 0.06f}, {-25, -12, -30}, {-0.05f, 1.28f, 0.28f}, -8, 0};
    const Stance landed{{20, -28, 0}, {4, -4, 0}, {0.16f, 1.5f, 0.72f}, {-18, -92, -60}, {0, 1.35f, 0.78f}, 10, 0};
    // Both halves stand at `landed` when they meet at 0.5, so the switch does not show. The blow
    // lands at 0.42 of 0.5 s, about 0.21 s in, and the clip ends 80 percent of the way back to
    // ready.
    Hold(poser, phase < 0.5f ? Between(drawn, landed, Curve(phase, {{0.18f, 0}, {0.42f, 1}}))
                             : Between(landed, kReady, Curve(phase, {{0.55f, 0}, {1, 0.8f}})));
}

void Throw(Poser& poser, float phase) {
    // Turning from -38 to 42 brings the left shoulder forward while the left hand travels from
    // behind the head to the front. The right hand keeps the weapon low.
    const float twist = Curve(phase, {{0, -30}, {0.15f, -38}, {0.45f, 42}, {1, 22}});
    Hold(poser, {.chest{Curve(phase, {{0.15f, -8}, {0.45f, 16}, {1, 6}}), twist, 0},
                 .head{-4, 0, 0},
                 .grip{0.36f, 1.2f, 0.12f},
                 .weapon{30, 0, 0},
                 .ownCarry = 0});
    poser.Reach(kLeftSide,
                Path(phase, {{0.12f, {-0.4f, 1.85f, -0.35f}},
                             {0.28f, {-0.3f, 2.1f, 0.25f}},
                             {0.48f, {-0.1f, 1.65f, 0.85f}},
                             {0.9f, {0, 1.25f, 0.45f}}}),
                {-1, -0.4f, -0.2f});
    poser.Set(kGripBone, {.position{0, 1, 0}});
}

void Draw(Poser& poser, float phase) {
    const Stance stowed{{10, 34, 0}, {14, 10, 0}, {0.33f, 1.1f, 0.08f}, {62, -20, 0}, {-0.2f, 0.95f, 0.35f}, 25, 0};
    Hold(poser, Between(stowed, kReady, Curve(phase, {{0.25f, 0}, {1, 1}})));
}

void Brace(Poser& poser, float phase) {
    Stance stance = kReady;
    stance.chest = {14 + Sway(phase), 10, 0};
    stance.shield = {-0.08f, 1.36f, 0.56f};
    stance.shieldTilt = -4;
    Hold(poser, stance);
}

void CheckWeapon(Poser& poser, float phase) {
    const Stance inspecting{
        {6, 8, 0}, {24, -8 + 10 * Sway(phase), 0}, {0.16f, 1.36f, 0.36f}, {-28, -48, 35 * Sway(phase)}};
    // Begins and ends exactly in the ready stance, so the gesture joins the idle pose at both
    // ends.
    Hold(poser, Between(kReady, inspecting, Curve(phase, {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}})));
}

void ScanAround(Poser& poser, float phase) {
    const float yaw = 24 * Sway(phase);
    Stance stance = kAimed;
    stance.chest.y += yaw;
    stance.head.y += yaw;
    stance.weapon.y += yaw;
    // The grip's place is turned about the body's upright axis by the same yaw as chest, head and
    // weapon, so the aim sweeps as one piece.
    stance.grip = Euler(0, yaw, 0) * stance.grip;
    Hold(poser, stance);
}

ClipMaker::Movement Look(float viewPitch) {
    return [=](Poser& poser, float) {
        poser.Turn(kChest, {viewPitch * kWaistShare, 0, 0});
        poser.Turn(kHead, {viewPitch * (1 - kWaistShare) / 2, 0, 0});
    };
}

void Recoil(Poser& poser, float phase) {
    const float kick = Curve(phase, {{0, 0.6f}, {0.15f, 1}, {1, 0}});
    // The weapon moves in the chest's frame, and the aimed chest is turned by 36 degrees. Undoing
    // that turn makes the kick go straight back along the barrel. It follows kAimed, so changing
    // that stance keeps the recoil aligned.
    const Quaternion barrel = Euler(0, -kAimed.chest.y, 0);
    poser.Turn(kChest, {-2.2f * kick, 1.5f * kick, 0});
    poser.Set(kWeaponBone, {barrel * kForward * (-0.045f * kick), AngleAxis(-2.5f * kick, barrel * kRight)});
}

AnimationLayer Legs(const ClipMaker& make) {
    const auto step = [&](const char* flag, Seconds cycle, const ClipMaker::Movement& movement) {
        // Filled by position: name, clips, flag, no blend value, not played once, fade, staggered.
        // The flag serves as the state's name as well.
        return AnimationState{flag, {{make.Loop(cycle, movement)}}, flag, {}, false, kStepFade, true};
    };
    return {{
        step("catched", 1.1s, Struggle),
        step("run", 0.6s, Run),
        step("walk", 0.58s, Advance(0, 0)),
        step("walkLeft", 0.58s, Advance(-90, -kSidestepTurn)),
        // A soldier leads with the left shoulder, so a step to the right is easiest taken backward.
        step("walkRight", 0.58s, Advance(90, -kSidestepTurn)),
        step("walkBack", 0.58s, Advance(180, 0)),
        {.name = "Idle", .clips{{make.Loop(3.2s, Idle)}}, .fade = kStepFade, .staggered = true},
    }};
}

AnimationLayer Arms(const ClipMaker& make) {
    std::vector<float> mask(kSoldierBoneCount, 1);
    // Zero for hips and legs lets the leg layer show through there, so a soldier can reload or aim
    // while walking.
    mask[kHips] = 0;
    for (const Side& side : kSides) mask[side.thigh] = mask[side.shin] = mask[side.foot] = 0;
    const auto aim = [&](float pitch) { return make.Loop(3s, Aim(pitch)); };
    return {{
                {.name = "Hu_Throw", .clips{{make.Once(0.6s, Throw)}}, .playedOnce = true, .fade = 0.06s},
                {.name = "SwitchWeapon", .clips{{make.Once(0.4s, Draw)}}, .playedOnce = true, .fade = 0.06s},
                {.name = "Held", .clips{{make.Loop(1.1s, Struggle)}}, .when = "catched"},
                {.name = "Melee", .clips{{make.Once(0.5s, Strike)}}, .when = "melee", .fade = 0.07s},
                {.name = "Reload", .clips{{make.Loop(1.5s, Reload)}}, .when = "huReload"},
                {.name = "Shield", .clips{{make.Loop(3s, Brace)}}, .when = "shield"},
                {.name = "Aim",
                 .clips{{aim(kLookDown), -1}, {aim(0), 0}, {aim(kLookUp), 1}},
                 .when = "aimming",
                 .blendBy = "lookDirection",
                 .fade = 0.12s},
                {.name = "Check", .clips{{make.Once(2.5s, CheckWeapon)}}, .when = "idleCheck"},
                {.name = "Scan", .clips{{make.Once(3s, ScanAround)}}, .when = "idleAim", .fade = 0.4s},
            },
            mask};
}

}  // namespace

// The additive layers come last because they are offsets on top of whatever legs and arms have
// produced. Their clips hold differences from the rest pose made by Offsets, not whole poses.
std::shared_ptr<const AnimationGraph> SoldierMoves() {
    const ClipMaker make{{}, kSoldierBoneCount};
    const auto look = [&](float pitch) { return make.Offsets(0.1s, Look(pitch)); };
    const AnimationState looking{
        .name = "Look", .clips{{look(kLookDown), -1}, {look(0), 0}, {look(kLookUp), 1}}, .blendBy = "lookDirection"};
    // No fade, and Recoil already starts at 0.6 of its kick, so a shot is felt at once. The peak
    // comes at 0.15 of 0.2 s, or 0.03 s.
    const AnimationState shooting{
        .name = "Hu_Shooting", .clips{{make.Offsets(0.2s, Recoil)}}, .playedOnce = true, .fade = 0s};
    // Turns the chest back to the front while the hips are turned for a sidestep.
    const ClipPtr untwist = make.Offsets(0.1s, [](Poser& poser, float) { poser.Turn(kChest, {0, kSidestepTurn, 0}); });
    const auto sidestep = [&](const char* flag) {
        // Shares kStepFade with the sidesteps in Legs, so the chest turns back at the pace at
        // which the hips turn away.
        return AnimationState{.name = "Untwist", .clips{{untwist}}, .when = flag, .fade = kStepFade};
    };
    return std::make_shared<AnimationGraph>(AnimationGraph{
        RestPose({}, kSoldierBoneCount),
        {Legs(make),
         Arms(make),
         {.states{looking}, .additive = true},
         {.states{shooting}, .additive = true},
         {.states{sidestep("walkLeft"), sidestep("walkRight")}, .additive = true}},
    });
}

}  // namespace art
