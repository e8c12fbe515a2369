/*
 * Checks how a relayed pose moves a body and sets its animator: short of a distance of 5 the body
 * covers only part of the way, at exactly 5 it lands on the target.
 */
#include "match/hub/relayed_pose.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace {

class RelayedPoses : public EngineTest {};

TEST_F(RelayedPoses, ABodyShortOfTheJumpDistanceGlidesAndOneAtItJumps) {
    struct Case {
        float away;
        float afterAFrame;
    };
    // A frame of 0.05 s covers half the way.
    for (const Case& test : {Case{4.9f, 2.45f}, Case{5, 5}}) {
        SceneObject& body = Scene::Create("Body");
        Animator& animator = body.Add<Animator>();
        const RelayedPose pose{.unitPos = kRight * test.away, .animLookDir = 1, .animRun = true};
        pose.EaseTowards(body, animator, 0.05f);
        EXPECT_NEAR(body.Position().x, test.afterAFrame, 1e-4f) << test.away;
        // The look direction is eased from 0 towards its target 1 even when the body jumps.
        EXPECT_NEAR(animator.GetFloat("lookDirection"), 0.5f, 1e-4f);
        EXPECT_TRUE(animator.GetBool("run"));
        EXPECT_FALSE(animator.GetBool("walk"));
    }
}

}  // namespace
