/*
 * Builds skeleton poses from angles and from goals for hands and feet, and bakes functions of the
 * phase into clips. A Poser starts from the rest pose and stores each bone relative to its parent.
 * Methods that work in the body's space read the ancestors as they are at that moment, so hips and
 * chest must be posed before the limbs that hang from them. Finish applies the body's scale at the
 * very end.
 */
#include "content/characters/poser.h"

namespace art {

namespace {

// Keys must be in ascending order of phase, and there must be at least one. Past the last key its
// value holds. Between keys at 0 and 0.5 with values 0 and 10, phase 0.25 gives 5.
template <class Value>
Value Ease(float phase, std::initializer_list<Key<Value>> keys) {
    const Key<Value>* before = keys.begin();
    for (const Key<Value>& key : keys) {
        if (phase < key.phase) {
            return Lerp(before->value, key.value, SmoothStep(InverseLerp(before->phase, key.phase, phase)));
        }
        before = &key;
    }
    return before->value;
}

ClipPtr Bake(const Poser& start, Seconds duration, AnimationClip::Wrap wrap, const ClipMaker::Movement& movement) {
    return std::make_shared<AnimationClip>(duration, wrap, [&](float phase) {
        // Each phase starts from a fresh copy, so nothing carries over from one sample to the
        // next.
        Poser poser = start;
        movement(poser, phase);
        return poser.Finish();
    });
}

}  // namespace

float Curve(float phase, std::initializer_list<Key<float>> keys) { return Ease(phase, keys); }

Vector3 Path(float phase, std::initializer_list<Key<Vector3>> keys) { return Ease(phase, keys); }

// The lag is a share of one period, not of the whole phase. In a looping clip `cycles` must be
// whole, or the ends do not meet.
float Sway(float phase, float cycles, float lag) { return std::sin(2 * kPi * (phase * cycles - lag)); }

Vector2 StepPath(const Gait& gait, float phase) {
    phase = Repeat(phase, 1);
    // On the ground the foot slides back evenly: with a stride of 0.9 and a contact of 0.4 it goes
    // from 0.45 at phase 0 to -0.45 at 0.4, where the swing takes over.
    if (phase < gait.contact) return {gait.stride * (0.5f - phase / gait.contact), 0};
    // A swinging foot first trails on and rises, and reaches a little too far before it lands.
    const float swing = InverseLerp(gait.contact, 1, phase);
    // Zero at both ends of the swing, so the path stays joined. It shrinks as contact nears 0.6,
    // where it vanishes.
    const float overshoot = (0.6f - gait.contact) * 0.55f * Sway(swing);
    // The power moves the highest point forward to about 37% of the swing, and the maximum removes
    // a tiny negative height from rounding at the end.
    return {-gait.stride * (0.5f * std::cos(kPi * swing) + overshoot),
            gait.lift * std::max(0.0f, std::sin(kPi * std::pow(swing, 0.7f)))};
}

Poser::Poser(const Physique& physique, int boneCount) : physique(physique), pose(RestPose(physique, boneCount)) {}

BonePose Poser::Where(int bone) const {
    if (bone < 0) return {};
    const BonePose parent = Where(ParentOf(bone));
    return {parent.position + parent.rotation * pose[bone].position, parent.rotation * pose[bone].rotation};
}

void Poser::Hips(Vector3 offset, Vector3 eulerAngles) {
    pose[kHips] = {kUp * Physique::kHipsHeight + offset, Euler(eulerAngles)};
}

void Poser::Turn(int bone, Vector3 eulerAngles) { pose[bone].rotation = Euler(eulerAngles); }

// Cancels the parent's rotation as it is now. If an ancestor turns later, the bone turns along
// with it.
void Poser::Orient(int bone, Quaternion rotation) {
    pose[bone].rotation = Inverse(Where(ParentOf(bone)).rotation) * rotation;
}

void Poser::Face(int bone, Vector3 eulerAngles) { Orient(bone, Euler(eulerAngles)); }

void Poser::Put(int bone, Vector3 position, Vector3 eulerAngles) {
    const BonePose parent = Where(ParentOf(bone));
    pose[bone].position = Inverse(parent.rotation) * (position - parent.position);
    Face(bone, eulerAngles);
}

// Relies on the lower bone directly following the upper one in BoneId, as shins follow thighs and
// forearms follow arms.
void Poser::Bend(int upperBone, const Limb& limb, Vector3 goal, Vector3 pole) {
    const LimbPose solved = SolveLimb(limb, goal - Where(upperBone).position, pole);
    Orient(upperBone, solved.upper);
    Orient(upperBone + 1, solved.lower);
}

void Poser::Foot(const Side& side, Vector3 ankle, Vector3 eulerAngles, Vector3 kneeToward) {
    Bend(side.thigh, Physique::Leg(), ankle, kneeToward);
    // Comes after the leg is solved, because the foot's local rotation depends on the shin's.
    Face(side.foot, eulerAngles);
}

void Poser::Plant(const Side& side, Vector2 place, float yaw) {
    Foot(side, {place.x, Physique::kAnkleHeight, place.y}, {0, yaw, 0}, Euler(0, yaw, 0) * kForward);
}

void Poser::Step(const Gait& gait, float phase) {
    const Vector3 way = Euler(0, gait.heading, 0) * kForward;
    const Quaternion facing = Euler(0, gait.facing, 0);
    // 1 when walking the way the body faces, -1 when walking backward and 0 when sidestepping,
    // where the stride no longer tips the foot.
    const float forwardness = Dot(way, facing * kForward);
    for (const Side& side : kSides) {
        const float drag = side.sign > 0 ? gait.limp : 0;
        Vector2 step = StepPath(gait, phase + (side.sign > 0 ? 0.5f : 0));
        step = {step.x * (1 - 0.3f * drag) - 0.12f * drag, step.y * (1 - 0.85f * drag)};
        // A foot behind the body rolls onto its toes.
        const float behind = -step.x * forwardness;
        const float pitch = std::clamp(behind * 80 + step.y * 70 + drag * 20, -14.0f, 75.0f);
        // Raises the ankle as the foot tips onto its toes. At 0.45 behind the body the pitch is 36
        // degrees, which lifts it by about 0.09.
        const float heel = 0.15f * std::sin(Radians(std::max(0.0f, pitch)));
        const Vector3 ankle = facing * kRight * (side.sign * (gait.straddle + 0.06f * drag)) +
                              way * (step.x - 0.07f * forwardness) +
                              kUp * (Physique::kAnkleHeight + std::max(step.y, heel));
        const float yaw = gait.facing + side.sign * (6 - 40 * drag);
        Foot(side, ankle, {pitch, yaw, 0}, Euler(0, (yaw + gait.facing) / 2, 0) * kForward);
    }
}

// The limb reaches to the palm rather than the wrist, so turning the hand out of line with the
// forearm afterwards moves the palm off its goal.
void Poser::Reach(const Side& side, Vector3 palm, Vector3 elbowToward) {
    Bend(side.arm, physique.Arm(), palm, elbowToward);
}

void Poser::Swing(const Side& side, float forward, float outward, float bend) {
    // A positive turn about X takes a hanging limb backward, hence the minus signs.
    Turn(side.arm, {-forward, 0, side.sign * outward});
    Turn(side.forearm, {-bend, 0, 0});
}

SkeletonPose Poser::Finish() const {
    SkeletonPose scaled = pose;
    for (BonePose& bone : scaled) bone.position *= physique.scale;
    return scaled;
}

ClipPtr ClipMaker::Loop(Seconds duration, const Movement& movement) const {
    return Bake({physique, boneCount}, duration, AnimationClip::Wrap::Loop, movement);
}

ClipPtr ClipMaker::Once(Seconds duration, const Movement& movement) const {
    return Bake({physique, boneCount}, duration, AnimationClip::Wrap::HoldEnd, movement);
}

ClipPtr ClipMaker::Offsets(Seconds duration, const Movement& movement) const {
    Poser blank(physique, boneCount);
    // Clears the rest positions too. Hips would therefore write its full height into the clip
    // instead of an offset.
    for (int bone = 0; bone < boneCount; ++bone) blank.Set(bone, {});
    return Bake(blank, duration, AnimationClip::Wrap::HoldEnd, movement);
}

}  // namespace art
