/*
 * Drives an animator through its public calls and reads the outcome back as the X positions of two
 * bones, legs and arms. The clips shift both bones along X by known amounts, so a bone's X tells
 * which states and layers contribute and with what weight. A test calls Animate first, since that
 * fills the two references that Legs and Arms read, then sets parameters, lets frames pass and
 * compares. The limb solver tests at the end need no scene: they rebuild a limb from the solved
 * rotations.
 */
#include <limits>

#include "engine/animation/animation_graph.h"
#include "engine/animation/animator.h"
#include "engine/animation/limb_solver.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

constexpr float kClose = 0.02f;

/// Moves both of two bones along X, from `from` to `to`.
ClipPtr Slide(float from, float to, Seconds duration = 1s, AnimationClip::Wrap wrap = AnimationClip::Wrap::HoldEnd) {
    // The captures are copies because the clip calls this function long after Slide has returned
    // and its arguments are gone.
    return std::make_shared<AnimationClip>(duration, wrap, [=](float phase) {
        return SkeletonPose(2, {kRight * Lerp(from, to, phase), kNoRotation});
    });
}

ClipPtr Stay(float x) { return Slide(x, x); }

class Animation : public EngineTest {
protected:
    // Builds the body and its graph. The bones are handed over as legs, then arms, so a layer mask
    // of {0, 1} gives the legs a weight of 0 and the arms 1, and the rest pose must have two bones
    // to match.
    Animator& Animate(std::vector<AnimationLayer> layers) {
        SceneObject& body = Scene::Create("Body");
        legs = body.AddChild("Legs");
        arms = body.AddChild("Arms");
        const auto graph = std::make_shared<AnimationGraph>(AnimationGraph{SkeletonPose(2), std::move(layers)});
        return body.Add<Animator>(graph, std::vector{legs, arms});
    }

    float Legs() const { return legs->Position().x; }
    float Arms() const { return arms->Position().x; }

    Ref<SceneObject> legs;
    Ref<SceneObject> arms;
};

TEST_F(Animation, FadesToTheFirstStateThatIsCalledFor) {
    // The states are tried from first to last, so Hurt wins while both conditions hold, and Idle,
    // having none, is what remains when neither does.
    Animator& animator = Animate({{{{.name = "Hurt", .clips{{Stay(9)}}, .when = "hurt", .fade = 1s},
                                    {.name = "Run", .clips{{Stay(3)}}, .when = "run", .fade = 1s},
                                    {.name = "Idle", .clips{{Stay(1)}}, .fade = 1s}}}});
    StepFrame();
    EXPECT_NEAR(Legs(), 1, kClose) << "a fresh body does not fade in from its rest pose";

    animator.SetBool("run", true);
    Advance(0.5s);
    // Half of the 1 s fade has passed: halfway from 1 to 3 is 2.
    EXPECT_NEAR(Legs(), 2, 0.1f);

    animator.SetBool("hurt", true);
    // Slightly more than the fade, so nothing of Run is left although its condition still holds.
    Advance(1.1s);
    EXPECT_NEAR(Legs(), 9, kClose);
}

TEST_F(Animation, BlendsByAFloatAndSurvivesValuesOutOfRange) {
    Animator& animator =
        Animate({{{{.name = "Aim", .clips{{Stay(-4), -1}, {Stay(0), 0}, {Stay(2), 1}}, .blendBy = "look"}}}});
    // Between two clips the value sets the mix: -0.5 lies midway between -4 and 0, giving -2, and
    // 0.25 is a quarter of the way from 0 to 2, giving 0.5. Beyond the ends the end clip holds,
    // and NaN counts as the lowest end.
    const std::pair<float, float> cases[] = {{-0.5f, -2}, {0.25f, 0.5f}, {1, 2},
                                             {1e30f, 2},  {-7, -4},      {std::numeric_limits<float>::quiet_NaN(), -4}};
    for (const auto& [look, x] : cases) {
        animator.SetFloat("look", look);
        StepFrame();
        EXPECT_NEAR(Legs(), x, kClose) << look;
    }
}

TEST_F(Animation, APlayedStateMovesOnlyItsMaskAndThenGivesWay) {
    Animator& animator = Animate({
        {{{.name = "Idle", .clips{{Stay(1)}}}}},
        {{{.name = "Throw", .clips{{Slide(10, 20)}}, .playedOnce = true, .fade = 0s}}, {0, 1}},
        {.states{{.name = "Shiver", .clips{{Stay(0.5f)}}}}, .additive = true},
    });
    animator.Play("Throw");
    Advance(0.5s);
    // The mask keeps Throw off the legs, which show Idle's 1 plus the additive 0.5.
    EXPECT_NEAR(Legs(), 1.5f, kClose);
    // Halfway through, Throw is at 15, and the additive layer lies on top of it. The wide range
    // allows for the throw's movement within a frame.
    EXPECT_NEAR(Arms(), 15.5f, 0.4f);

    animator.Play("Throw");
    StepFrame();
    // One frame into a new start the arms are just above 10 + 0.5; had the old run gone on they
    // would be past 15.
    EXPECT_LT(Arms(), 11.5f) << "playing it again starts it again";

    // Longer than the 1 s clip, so the state ends by itself and the arms return to 1 + 0.5.
    Advance(1.5s);
    EXPECT_FALSE(animator.IsPlaying("Throw"));
    EXPECT_NEAR(Arms(), 1.5f, kClose);
}

TEST_F(Animation, LoopsAtItsSpeed) {
    Animator& animator = Animate({{{{.name = "Walk", .clips{{Slide(0, 1, 4s, AnimationClip::Wrap::Loop)}}}}}});
    animator.speed = 2;
    Advance(6.5s);
    // 6.5 s at double speed is 13 s of clip time; 13 / 4 is 3.25 rounds, which leaves a phase of
    // 0.25.
    EXPECT_NEAR(Legs(), 0.25f, 0.03f);
}

TEST_F(Animation, SwitchedOffItLeavesTheBonesAndKeepsItsParameters) {
    Animator& animator = Animate({{{{.name = "Walk", .clips{{Slide(0, 1)}}}}}});
    // Time still runs in this mode, but the bones stay where they are until a pose is asked for.
    animator.posesOnDemand = true;
    animator.SetBool("dead", true);
    Advance(0.5s);
    EXPECT_EQ(Legs(), 0);

    animator.SetEnabled(false);
    // Switching off writes the pose still owed: 0.5 s into a 1 s slide.
    EXPECT_NEAR(Legs(), 0.5f, 0.04f) << "a ragdoll starts from the pose that was due";

    legs->SetPosition(kRight * 7.0f);
    Advance(0.5s);
    // Asking a disabled animator for a pose must not overwrite the bones, hence the exact
    // comparison with 7.
    animator.Pose();
    EXPECT_EQ(Legs(), 7);
    EXPECT_TRUE(animator.GetBool("dead"));
    EXPECT_FALSE(animator.GetBool("never set"));
}

TEST_F(Animation, AParameterKeptByHandleIsTheOneOfThatNameOnEachAnimatorAlone) {
    Animator& animator = Animate({{{{.name = "Run", .clips{{Stay(3)}}, .when = "run", .fade = 0s},
                                    {.name = "Idle", .clips{{Stay(1)}}, .fade = 0s}}}});
    Animator& other = Scene::Create("Other").Add<Animator>();
    // The handles are made from names alone, apart from any animator; the last name occurs in no
    // graph here.
    const Animator::Parameter run("run"), speed("speed"), newcomer("a name first seen here");
    animator.SetBool(run, true);
    StepFrame();
    EXPECT_NEAR(Legs(), 3, kClose) << "a handle calls for the state that names it";
    EXPECT_TRUE(animator.GetBool("run"));
    EXPECT_FALSE(other.GetBool(run)) << "each animator holds its own";

    other.SetFloat("speed", 2);
    EXPECT_EQ(other.GetFloat(speed), 2);
    EXPECT_EQ(animator.GetFloat(speed), 0);
    EXPECT_EQ(animator.GetFloat(newcomer), 0);
    animator.SetFloat(newcomer, -1);
    EXPECT_EQ(animator.GetFloat("a name first seen here"), -1);
    // Bools and floats share one store: a bool that is set reads as 1.
    EXPECT_EQ(animator.GetFloat(run), 1);
}

TEST_F(Animation, ARayFindsAnAnimatedBonesHitBoxWithoutAWindow) {
    Animator& animator = Animate({{{{.name = "Sway", .clips{{Slide(0, 10, 2s)}}}}}});
    legs->Add<BoxCollider>(Vector3(1, 1, 1));
    const auto hitAt = [](float x) {
        const auto ray = Physics::Raycast({x, 0, -5}, kForward, 10, kAllLayers);
        return ray && ray->collider->Object().name == "Legs";
    };
    // Halfway through the 2 s clip the unit box is centred on x 5.
    Advance(1s);
    EXPECT_TRUE(hitAt(5));
    EXPECT_FALSE(hitAt(0)) << "the box left its rest pose";

    animator.posesOnDemand = true;
    // The clip is now due at 7.5, yet the box must stay at 5 until Pose is called.
    Advance(0.5s);
    EXPECT_TRUE(hitAt(5)) << "nobody asked for the pose yet";
    animator.Pose();
    EXPECT_TRUE(hitAt(7.5f));
    EXPECT_FALSE(hitAt(5));
}

TEST_F(Animation, PosedWhenReadABodyShowsWhatWasDueWhateverChangedSince) {
    Animator& animator =
        Animate({{{{.name = "Throw", .clips{{Slide(10, 20)}}, .when = "throw", .fade = 0s},
                   {.name = "Aim", .clips{{Stay(-4), -1}, {Stay(0), 0}, {Stay(2), 1}}, .blendBy = "look"}}}});
    const Ref<SceneObject> hand = legs->AddChild("Hand", kUp);
    arms->Add<BoxCollider>(Vector3(1, 1, 1));
    animator.posesWhenRead = true;
    animator.SetFloat("look", 0.5f);
    StepFrame();
    // Set after the frame, so it must not count yet: 0.5 was due, which gives 1, while a look of 1
    // would give 2.
    animator.SetFloat("look", 1);
    EXPECT_NEAR(hand->Position().x, 1, kClose) << "what a bone carries";

    StepFrame();
    animator.SetFloat("look", -1);
    // The frame was stepped with a look of 1, so the arms belong at x 2; the later -1 would have
    // put them at -4.
    const auto ray = Physics::Raycast({2, 0, -5}, kForward, 10, kAllLayers);
    EXPECT_TRUE(ray && ray->collider->Object().name == "Arms") << "a hit box";

    animator.SetBool("throw", true);
    Advance(0.5s);
    // Starting the throw again takes effect with the next frame; this read still gets the old
    // run's midpoint, 15.
    animator.Play("Throw");
    EXPECT_NEAR(legs->LocalPosition().x, 15, 0.4f) << "a bone itself";
    legs->SetLocalPosition(kZero);
    StepFrame();
    EXPECT_GT(Legs(), 9) << "a bone that was moved by hand takes the next pose";

    animator.SetBool("throw", false);
    Advance(0.5s);
    EXPECT_NEAR(hand->Position().x, -4, kClose) << "after frames in which nothing read a bone";
}

TEST(LimbSolver, ReachesItsGoalWithTheJointTowardThePole) {
    for (const bool knee : {true, false}) {
        const Limb limb{0.5f, 0.4f, knee};
        const Vector3 goal{0.2f, -0.6f, 0.1f};
        const LimbPose pose = SolveLimb(limb, goal, kForward);
        // Unrotated limb parts point down, so turning kDown and scaling it by the length gives the
        // joint, and from there the end.
        const Vector3 joint = pose.upper * kDown * limb.upperLength;
        EXPECT_LT(Distance(joint + pose.lower * kDown * limb.lowerLength, goal), 0.001f);
        EXPECT_GT(joint.z, goal.z);
        // The joint is a hinge about X, which a knee bends one way and an elbow the other.
        EXPECT_LT(Distance(pose.upper * kRight, pose.lower * kRight), 0.001f);
        // Undoing the upper part's rotation gives the lower part's direction as the upper one sees
        // it; the sign of Z tells which way the joint bends.
        EXPECT_EQ((Inverse(pose.upper) * pose.lower * kDown).z < 0, knee);
    }
}

TEST(LimbSolver, StaysFiniteForGoalsThatItCannotMeet) {
    // A goal at the root has no direction, one along the pole leaves no side to bend to, and one
    // 100 away is beyond the limb's full length of 1.
    for (const Vector3& goal : {kZero, kForward * 0.5f, kUp * 100.0f}) {
        const LimbPose pose = SolveLimb({0.5f, 0.5f, true}, goal, kForward);
        EXPECT_TRUE(IsFinite(pose.upper) && IsFinite(pose.lower));
    }
}

}  // namespace
