/*
 * Feeds raw events in between frames and checks what Input shows once StepFrame has taken them up.
 * Events that would hide one another within a frame, such as a press and its release, are spread
 * over successive frames in the order they came.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

using InputTest = EngineTest;

TEST_F(InputTest, ATapBetweenTwoFramesIsSeenWhereItHappened) {
    InputFeed::Click({10, 20});
    InputFeed::MoveMouseTo({300, 300});

    StepFrame();
    EXPECT_TRUE(Input::Pressed(Key::MouseLeft));
    EXPECT_EQ(Input::Axis("Fire1"), 1);
    StepFrame();
    EXPECT_TRUE(Input::Released(Key::MouseLeft));
    // The pointer stays at the click until the release has been seen; the later move waits for the
    // frame after.
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
    StepFrame();
    EXPECT_EQ(Input::MousePosition(), Vector2(300, 300));
}

TEST_F(InputTest, OppositeKeysCancelAndLosingFocusLeavesNoneStuck) {
    for (const Key key : {Key::A, Key::D, Key::S}) InputFeed::Press(key);
    StepFrame();
    // A and D are both held and cancel out, while S alone gives -1.
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_EQ(Input::Axis("Vertical"), -1);

    InputFeed::ReleaseAll();
    StepFrame();
    EXPECT_EQ(Input::Axis("Vertical"), 0);
}

TEST_F(InputTest, TheSameMouseTravelTurnsAsFarAtAnyFrameRate) {
    for (const int frames : {1, 10}) {
        float turn = 0;
        for (int i = 0; i < frames; ++i) {
            InputFeed::MoveMouseBy({100.0f / frames, 0});
            StepFrame(0.1s / frames);
            // The axis is a rate, so it is multiplied by the frame's time. Both rounds cover 100
            // pixels in 0.1 s and must add up alike.
            turn += Input::Axis("Mouse X") * Clock::Delta();
        }
        EXPECT_NEAR(turn, 100 * InputFeed::kLookPerPixel, 1e-5);
    }
}

TEST_F(InputTest, EachFingerGoesThroughItsPhases) {
    InputFeed::TouchDown(7, {1, 1});
    InputFeed::TouchDown(3, {900, 1});
    InputFeed::TouchMove(7, {50, 1});
    InputFeed::TouchUp(3);
    const auto nextPhases = [] {
        StepFrame();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
        return phases;
    };
    using enum TouchPhase;
    EXPECT_THAT(nextPhases(), testing::ElementsAre(Began, Began));
    // Finger 7 came down first and is listed first, whatever its number. Finger 3's release waited
    // a frame so that its start could be seen; after this it is gone.
    EXPECT_THAT(nextPhases(), testing::ElementsAre(Moved, Ended));
    EXPECT_THAT(nextPhases(), testing::ElementsAre(Stationary));
}

TEST_F(InputTest, TypingKeepsItsOrderAndACommitEndsTheComposition) {
    InputFeed::Compose("ni");
    StepFrame();
    EXPECT_EQ(Input::Composition(), "ni");

    InputFeed::Type("你");
    InputFeed::Press(Key::Backspace);
    InputFeed::Repeat(Key::Backspace);
    StepFrame();
    // The text, the press and the repeat are separate entries, so the last one is the repeat.
    ASSERT_EQ(Input::Typing().size(), 3u);
    EXPECT_EQ(Input::Typing()[0].text, "你");
    EXPECT_EQ(Input::Typing()[2].key, Key::Backspace);
    EXPECT_EQ(Input::Composition(), "");
}
