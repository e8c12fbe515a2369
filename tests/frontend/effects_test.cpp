/*
 * Steps visual effects through time and checks the angle, opacity, size or text they leave on
 * their objects. The cases centre on where an effect begins again: a swing across 360 degrees, a
 * second run, a banner hidden half open, and dots that wrap round.
 */
#include "content/ui/ui.h"
#include "engine/ui/label.h"
#include "frontend/effects/looping_effects.h"
#include "frontend/effects/result_ui_effect.h"
#include "frontend/effects/title_camera.h"
#include "frontend/effects/words_alpha.h"
#include "support/engine_test.h"

namespace {

using Effects = EngineTest;

TEST_F(Effects, TheTitleCameraSwingsTenDegreesToEitherSideOfAnyYaw) {
    for (const float yaw : {0.0f, 90.0f, 355.0f}) {
        SceneObject& camera = Scene::Create("Camera");
        camera.SetEulerAngles({-4, yaw, 0});
        camera.Add<CameraRotate>();
        float least = 0, most = 0;
        for (int frame = 0; frame < 400; ++frame) {
            StepFrame(0.1s);
            // DeltaAngle measures the shorter way round, so a swing from 355 to 5 degrees counts
            // as 10 and not as -350.
            least = std::min(least, DeltaAngle(yaw, camera.EulerAngles().y));
            most = std::max(most, DeltaAngle(yaw, camera.EulerAngles().y));
        }
        EXPECT_NEAR(least, -10, 0.5f) << yaw;
        EXPECT_NEAR(most, 10, 0.5f) << yaw;
    }
}

TEST_F(Effects, FadingWordsStartOverWhenRunAgain) {
    auto& words = Scene::Create("Words").Add<WordsAlpha>();
    words.Run();
    Advance(3.96s);
    EXPECT_NEAR(words.GetCanvasGroup()->alpha, 0.5f, 0.01f);
    words.Run();
    Advance(2.9s);
    // Without a restart 6.86 s would have passed, and the words would be gone.
    EXPECT_EQ(words.GetCanvasGroup()->alpha, 1);
    Advance(2.3s);
    EXPECT_EQ(words.GetCanvasGroup()->alpha, 0);
}

TEST_F(Effects, ABannerOpensToItsWholeSizeAlsoAfterBeingHiddenEarly) {
    const ui::Node banner = ui::Node(Scene::Create("Banner")).Size(600, 80).Hidden();
    const ui::Node text = banner.Text("Wave 2");
    banner.Image();
    banner.Add<ResultUIEffect>();
    banner.Object().SetActive(true);
    Advance(0.1s);
    EXPECT_FALSE(text.Object().IsActive());
    // Hides the banner while it is still opening. The second opening must reach the full 600, not
    // the width it had when hidden.
    banner.Hidden().Object().SetActive(true);
    Advance(2.94s);
    EXPECT_TRUE(text.Object().IsActive());
    EXPECT_NEAR(banner.Widget().size.x, 600, 1);
    EXPECT_TRUE(AdvanceUntil([&] { return !banner.Object().IsActive(); }, 1s));
}

TEST_F(Effects, AnEllipsisGrowsAndStartsOver) {
    const ui::Node text = ui::Node(Scene::Create("Panel")).Text("L");
    text.Add<EllipsisEffect>();
    // The label's own "L" is the base to which the dots are added, and the fourth step returns to
    // it.
    for (const char* expected : {"L.", "L..", "L...", "L", "L."}) {
        StepFrame(0.21s);
        EXPECT_EQ(text.Get<Label>().text, expected);
    }
}

}  // namespace
