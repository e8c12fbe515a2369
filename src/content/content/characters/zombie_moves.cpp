/*
 * Poses zombies by formula and turns the poses into animation graphs. Each movement is a function
 * of a phase from 0 to 1 that a clip maker samples into a clip, and two graph builders at the end
 * gather the clips under conditions. A movement sets the trunk first, then the feet and the arms,
 * because some arm targets are measured from shoulders that the trunk has already moved. The
 * bearing shapes the movements, and one that crawls takes branches of its own, where the hands
 * carry weight and are not free to swing.
 */
#include "content/characters/moves.h"
#include "content/characters/poser.h"

namespace art {

namespace {

using Arms = Bearing::Arms;

/// What a movement asks of a zombie, beyond its bearing.
struct Effort {
    Vector3 shift = kZero;
    /// Degrees forward, round and sideways.
    Vector3 lean = kZero;
    Vector3 head = kZero;
    /// 0 to 1.
    float gape = 0.3f;
};

/// One way of getting about.
struct Pace {
    Seconds cycle;
    Gait gait;
    float lean;
    /// 0 for a shamble, 1 for a sprint.
    float urgency;
};

const Pace kShamble{1.05s, {.stride = 0.85f, .contact = 0.56f, .lift = 0.12f, .straddle = 0.12f}, 0, 0};
const Pace kLope{0.64s, {.stride = 1, .contact = 0.35f, .lift = 0.3f}, 10, 0.5f};
const Pace kSprint{0.5s, {.stride = 1.1f, .contact = 0.25f, .lift = 0.48f}, 20, 1};
const Pace kFrenzy{0.4s, {.stride = 1.15f, .contact = 0.22f, .lift = 0.52f}, 25, 1};

/// The movements of one kind of zombie.
class Puppeteer {
public:
    Puppeteer(const Physique& physique, const Bearing& bearing)
        : make{physique, kBodyBoneCount}, bearing(bearing), crawls(bearing.arms == Arms::Crawling) {}

    SkeletonPose Rest() const { return Poser(make.physique, kBodyBoneCount).Finish(); }

    // The callback holds a bare pointer to this object, which is a local in both graph builders,
    // so the maker must have finished sampling when they return. The same holds for the lambda in
    // Moving.
    ClipPtr Loop(Seconds cycle, void (Puppeteer::*movement)(Poser&, float) const) const {
        return make.Loop(cycle, std::bind_front(movement, this));
    }
    ClipPtr Once(Seconds duration, void (Puppeteer::*movement)(Poser&, float) const) const {
        return make.Once(duration, std::bind_front(movement, this));
    }
    // A shamble of 1.05s lasts 1.31s at scale 1.25, and 0.79s for a crawler, whose scale is not
    // counted.
    ClipPtr Moving(const Pace& pace) const {
        // Longer legs need fewer steps, and four short ones more.
        const Seconds cycle = pace.cycle * (crawls ? 0.75f : make.physique.scale);
        return make.Loop(cycle, [&](Poser& poser, float phase) { Move(poser, pace, phase); });
    }

    void Idle(Poser& poser, float phase) const {
        Stand(poser, {.shift{0.03f * Sway(phase), 0.008f * Sway(phase, 2), 0},
                      .lean{2 * Sway(phase, 2), 5 * Sway(phase, 1, 0.2f), 3 * Sway(phase)},
                      .head{6 * Sway(phase, 2, 0.3f), 16 * Sway(phase, 1, 0.4f), 0},
                      .gape = 0.4f + 0.3f * Sway(phase, 3)});
        // Stand has already put a crawler's hands on the ground, and swinging the arms would lift
        // them off.
        if (!crawls) Dangle(poser, 4 * Sway(phase, 1, 0.3f));
    }

    /// Rears, then lunges so that the jaws close halfway through.
    void Bite(Poser& poser, float phase) const {
        // Negative is rearing back and positive is the lunge; at the low point of -0.5 the next
        // line makes `rear` a full 1.
        const float lunge = Curve(phase, {{0, 0}, {0.32f, -0.5f}, {0.48f, 1}, {0.62f, 0.9f}, {1, 0}});
        const float rear = std::max(0.0f, -2 * lunge);
        // A crawler rises into the lunge where the others drop, and lifts its chest both when
        // rearing and when lunging. The head shakes only between phases 0.5 and 0.85, once the
        // jaws have shut.
        Stand(poser, {.shift{0, (crawls ? 0.1f : -0.1f) * std::max(0.0f, lunge), 0.34f * lunge},
                      .lean{crawls ? -18 * std::abs(lunge) : 22 * lunge, -14 * lunge, 0},
                      .head{-8 * rear, 0, 18 * Sway(phase, 5) * Curve(phase, {{0.5f, 0}, {0.6f, 1}, {0.85f, 0}})},
                      .gape = Curve(phase, {{0, 0.3f}, {0.3f, 1}, {0.44f, 1}, {0.5f, 0}, {0.8f, 0.1f}, {1, 0.3f}})});
        for (const Side& side : kSides) {
            // A crawler strikes with its right hand only and keeps the left on the ground.
            if (crawls && side.sign < 0) continue;
            const float x = side.sign;
            // The left claw trails by 0.03. At phase 1 it is at 0.97, past the last key at 0.95,
            // so it is back at rest when the loop restarts.
            const float late = phase - (x > 0 ? 0 : 0.03f);
            const Vector3 rest{0.1f * x, -0.35f, 0.4f};
            const Vector3 claw = Path(late, {{0, rest},
                                             {0.3f, {0.3f * x, 0.36f, 0.15f}},
                                             {0.42f, {0.1f * x, 0.2f, 0.62f}},
                                             {0.52f, {-0.14f * x, -0.15f, 0.6f}},
                                             {0.95f, rest}});
            ReachFromShoulder(poser, side, claw, 25);
        }
    }

    void Reel(Poser& poser, float phase) const {
        const Vector2 circle{Sway(phase), Sway(phase, 1, 0.25f)};
        Stand(poser, {.shift{0.07f * circle.x, -0.07f, 0.05f * circle.y},
                      .lean{9 * circle.y, 0, -10 * circle.x},
                      .head{22 + 14 * Sway(phase, 1, 0.4f), 0, -24 * Sway(phase, 1, 0.15f)},
                      .gape = 0.9f});
        if (!crawls) Dangle(poser, 14 * circle.x);
    }

    void Stagger(Poser& poser, float phase) const {
        if (crawls) return Reel(poser, phase);
        // Trunk adds the hunch again, so taking it off here leaves the same backward lean of 24
        // degrees for every bearing. Stand is not used, as the feet are stepping backward.
        Trunk(
            poser,
            {.shift{0, -0.06f, -0.08f}, .lean{-24 - bearing.hunch, 12 * Sway(phase), 0}, .head{-30, 0, 0}, .gape = 1});
        poser.Step({.heading = 180, .stride = 0.6f, .contact = 0.45f, .lift = 0.16f, .straddle = 0.16f}, phase);
        for (const Side& side : kSides) poser.Swing(side, 55 + 25 * side.sign * Sway(phase), 40, 35);
    }

    /// Swells backward and retches at the very end.
    void Spit(Poser& poser, float phase) const {
        const float heave = Curve(phase, {{0, 0}, {0.62f, -1}, {0.92f, 1}});
        Stand(poser, {.shift{0, -0.04f, 0.16f * heave},
                      .lean{30 * heave - 6, 0, 0},
                      .head{heave < 0 ? 38 * heave : -8 * heave, 0, 0},
                      .gape = Curve(phase, {{0.5f, 0.1f}, {0.8f, 1.3f}})});
        for (const Side& side : kSides) poser.Swing(side, -15 - 30 * heave, 35, 50);
    }

    /// Holds its victim up in front and gnaws once a cycle.
    void Throttle(Poser& poser, float phase) const {
        const float gnaw = Curve(phase, {{0.2f, 0}, {0.48f, 1}, {0.65f, 1}, {1, 0}});
        // Trunk adds the whole hunch, so 30% of it remains: 20 degrees become 6, before the
        // gnawing adds up to 14.
        Stand(poser, {.shift{0, -0.05f, -0.12f},
                      .lean{14 * gnaw - bearing.hunch * 0.7f, 4 * Sway(phase, 2), 0},
                      .head{20, 0, 12 * gnaw * Sway(phase, 4)},
                      .gape = 1 - gnaw * 0.8f});
        // The poser works in unscaled units, so dividing keeps the victim 1.62 up and 0.8 ahead in
        // the world at any size; at scale 1.25 the hands aim for 1.3 and 0.64.
        const Vector3 victim = Vector3{0, 1.62f, 0.8f} / make.physique.scale;
        for (const Side& side : kSides)
            poser.Reach(side, victim + kRight * (0.17f * side.sign), {side.sign, -0.3f, -0.3f});
    }

private:
    void Trunk(Poser& poser, const Effort& effort) const {
        if (crawls) {
            // Hips at 78 and chest at about 80 degrees lay the trunk nearly level. Sideways lean
            // is dropped here, and turning hips and chest opposite ways bends the spine from side
            // to side.
            poser.Hips(effort.shift * Vector3{1, 1, 0.8f} + Vector3{0, -0.6f, -0.3f}, {78, effort.lean.y, 0});
            poser.Face(kChest, {80 + effort.lean.x * 0.8f, -effort.lean.y, 0});
        } else {
            const Vector3 lean = effort.lean + kRight * bearing.hunch;
            // The hips take only 35% of the forward lean and turn against the chest. They also
            // slide back as the hunch grows, 0.07 at 24 degrees, to offset the weight of the bent
            // trunk.
            poser.Hips(effort.shift + Vector3{0, -bearing.crouch, -0.003f * bearing.hunch},
                       lean * Vector3{0.35f, -0.4f, 0.4f});
            poser.Face(kChest, lean);
        }
        poser.Face(kHead, effort.head + Vector3{crawls ? 8 : 0, 0, bearing.headTilt});
        // The jaw opens 32 degrees at a gape of 1; Spit asks for 1.3 and gets 41.6.
        poser.Turn(kJaw, {32 * effort.gape, 0, 0});
    }

    void Stand(Poser& poser, const Effort& effort) const {
        Trunk(poser, effort);
        if (crawls) return Scuttle(poser, {.stride = 0, .lift = 0}, 0);
        poser.Plant(kLeftSide, {-0.17f, 0.18f}, -12);
        poser.Plant(kRightSide, {0.18f, -0.16f}, 20 - 45 * bearing.limp);
    }

    /// Each hand moves with the opposite foot.
    void Scuttle(Poser& poser, const Gait& gait, float phase) const {
        for (const Side& side : kSides) {
            // Right foot and left hand run at phase + 0.5, left foot at phase and right hand at
            // phase + 1. StepPath is thus given phases up to 2 and has to wrap them.
            const float own = phase + (side.sign > 0 ? 0.5f : 0);
            const Vector2 foot = StepPath(gait, own) * Vector2{0.6f, 0.5f};
            const Vector2 hand = StepPath(gait, own + 0.5f) * Vector2{0.6f, 0.6f};
            poser.Foot(side, {side.sign * 0.36f, 0.17f + foot.y, foot.x - 0.72f}, {50, side.sign * 35, 0},
                       {side.sign, 0.55f, 0.7f});
            poser.Reach(side, {side.sign * 0.42f, 0.04f + hand.y, hand.x + 0.5f}, {side.sign, 0.7f, -0.6f});
            poser.Face(side.hand, {-80, side.sign * 15, 0});
        }
    }

    /// `offset` is for an arm of a soldier's length.
    void ReachFromShoulder(Poser& poser, const Side& side, Vector3 offset, float droop) const {
        // An arm of 0.4 + 0.4 gives 1.31, so a reach of 0.6 becomes 0.79, still just within its
        // 0.8.
        const float length = (make.physique.upperArm + make.physique.forearm) / 0.61f;
        // The shoulder is read from the pose so far, so the trunk has to be set before this.
        poser.Reach(side, poser.Where(side.arm).position + offset * length, {side.sign, -0.8f, -0.3f});
        poser.Turn(side.hand, {droop, 0, 0});
    }

    void Dangle(Poser& poser, float swing) const {
        const bool spread = bearing.arms == Arms::Spread;
        for (const Side& side : kSides) {
            poser.Swing(side, bearing.hunch * (spread ? 0.4f : 0.9f) + side.sign * swing, spread ? 24 : 8,
                        spread ? 45 : 16);
        }
    }

    void Move(Poser& poser, const Pace& pace, float phase) const {
        const float swing = Sway(phase, 1, -0.25f);
        // The limp fades as urgency grows: whole in a shamble, a quarter of it in a lope, none in
        // a sprint.
        const float limp = bearing.limp * (1 - pace.urgency) * (1 - pace.urgency);
        const float bob = Lerp(0.02f, -0.045f, pace.urgency * 2) * Sway(phase, 2, 0.1f) + 0.04f * limp * Sway(phase);
        Trunk(poser, {.shift{-0.008f * bearing.waddle * Sway(phase), bob - (crawls ? 0 : 0.04f), 0.003f * pace.lean},
                      .lean{crawls ? 0 : pace.lean + 5 * limp * Sway(phase, 1, 0.5f), (9 + 9 * pace.urgency) * -swing,
                            (bearing.waddle + 5 * limp) * Sway(phase)},
                      .head{5 * Sway(phase, 2, 0.3f) - 4, 6 * swing, 5 * Sway(phase, 1, 0.15f)},
                      .gape = 0.45f + 0.35f * pace.urgency + 0.2f * Sway(phase, 2)});
        if (crawls) return Scuttle(poser, pace.gait, phase);

        Gait gait = pace.gait;
        gait.limp = limp;
        gait.straddle += 0.006f * bearing.waddle;
        poser.Step(gait, phase);
        for (const Side& side : kSides) {
            const float pump = side.sign * swing;
            // Lopsided stretches out the left arm and swings the right.
            const bool reaches = bearing.arms == Arms::Reaching || (bearing.arms == Arms::Lopsided && side.sign < 0);
            if (reaches) {
                const float flail = 0.05f + 0.14f * pace.urgency;
                ReachFromShoulder(poser, side, {0.05f * side.sign, 0.05f * side.sign - 0.13f + flail * pump, 0.6f}, 38);
            } else {
                const float outward = bearing.arms == Arms::Spread ? 26 : 10;
                poser.Swing(side, bearing.hunch * 0.5f + (20 + 42 * pace.urgency) * pump, outward,
                            20 + 40 * pace.urgency + 15 * pump);
            }
        }
    }

    ClipMaker make;
    Bearing bearing;
    bool crawls;
};

// The one state here without a `when`; both graphs list it last, after those that have a
// condition.
AnimationState Idling(const Puppeteer& zombie) {
    return {.name = "Idle", .clips{{zombie.Loop(3.6s, &Puppeteer::Idle)}}, .fade = 0.3s, .staggered = true};
}

}  // namespace

std::shared_ptr<const AnimationGraph> ZombieMoves(const Physique& physique, const Bearing& bearing) {
    const Puppeteer zombie(physique, bearing);
    // Made once and listed twice below, so speeds 2 and 4 share one clip, as 3 and 5 do.
    const ClipPtr sprint = zombie.Moving(kSprint);
    const ClipPtr frenzy = zombie.Moving(kFrenzy);
    const AnimationLayer body{{
        {.name = "Knockback", .clips{{zombie.Loop(0.45s, &Puppeteer::Stagger)}}, .when = "zbKnockback", .fade = 0.08s},
        {.name = "Stunned", .clips{{zombie.Loop(1.5s, &Puppeteer::Reel)}}, .when = "zbAttacked", .staggered = true},
        {.name = "Catch", .clips{{zombie.Loop(1s, &Puppeteer::Throttle)}}, .when = "zbCatch"},
        {.name = "Bite", .clips{{zombie.Loop(1s, &Puppeteer::Bite)}}, .when = "zbAttack"},
        {.name = "Spit", .clips{{zombie.Once(0.7s, &Puppeteer::Spit)}}, .when = "zbSpit"},
        // The catcher reports its sprint as 4 to 5, and the others theirs as 2 to 3.
        {.name = "Move",
         .clips{{zombie.Moving(kShamble), 0},
                {zombie.Moving(kLope), 1},
                {sprint, 2},
                {frenzy, 3},
                {sprint, 4},
                {frenzy, 5}},
         .when = "zbRun",
         .blendBy = "moveSpeed",
         .fade = 0.22s,
         .staggered = true},
        Idling(zombie),
    }};
    return std::make_shared<AnimationGraph>(AnimationGraph{zombie.Rest(), {body}});
}

std::shared_ptr<const AnimationGraph> BossMoves(const Physique& physique, const Bearing& bearing) {
    const Puppeteer boss(physique, bearing);
    // Long legs slow the boss down: at the scale of 2.1 that BuildBoss sets, a shamble takes 2.2
    // seconds a cycle. The parameters have other names than those of the zombies.
    const AnimationState moving{.name = "Move",
                                .clips{{boss.Moving(kShamble), 0}, {boss.Moving(kLope), 1}},
                                .when = "Moving",
                                .blendBy = "Speed",
                                .fade = 0.4s};
    return std::make_shared<AnimationGraph>(AnimationGraph{boss.Rest(), {{{moving, Idling(boss)}}}});
}

}  // namespace art
