/*
 * Checks how sources are placed and mixed by recording from a device that writes to memory and
 * comparing the peak in each ear. The camera serves as the listener, and a steady tone makes the
 * peaks comparable between recordings. The last test runs without a device and shows that no
 * samples are then made.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wave.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace {

AudioSource& HumAt(Vector3 position) {
    auto& source = Scene::Create("Hum").Add<AudioSource>();
    source.Object().SetPosition(position);
    source.clip = std::make_shared<AudioClip>(AudioClip{"hum", [] { return synth::Wave::Tone(1, 400); }});
    return source;
}

class AudioTest : public EngineTest {
protected:
    /// The loudest sample in each ear, once earlier sounds have died away.
    Vector2 Loudness() {
        StepFrame();
        device.Record(0.1f);
        Vector2 peak{0, 0};
        // The maximum is taken per component, so each ear keeps a peak of its own.
        for (const Vector2& sample : device.Record(0.05f)) peak = glm::max(peak, glm::abs(sample));
        return peak;
    }

    AudioDevice device{AudioDevice::Output::Memory};
    Camera& camera = Scene::Create("Camera").Add<Camera>();
};

TEST_F(AudioTest, ASoundIsLouderOnItsSideAndFadesWithDistance) {
    auto& source = HumAt({-5, 0, 0});
    source.Play();
    const Vector2 onTheLeft = Loudness();
    EXPECT_GT(onTheLeft.x, 2 * onTheLeft.y);

    // With the camera turned about, what was on its left is on its right.
    camera.Object().SetEulerAngles({0, 180, 0});
    const Vector2 turned = Loudness();
    EXPECT_GT(turned.y, 2 * turned.x);

    // Five times as far away as before, on the same side.
    source.Object().SetPosition({-25, 0, 0});
    EXPECT_LT(Loudness().y, turned.y / 3);
}

TEST_F(AudioTest, DeactivatingStopsALoopButLetsAShotRingOut) {
    for (const bool loop : {true, false}) {
        auto& source = HumAt({0, 0, 2});
        source.loop = loop;
        source.Play();
        source.Object().SetActive(false);
        EXPECT_EQ(Loudness().x > 0.01f, !loop);
    }
}

TEST_F(AudioTest, MoreSoundsThanVoicesDoNotClip) {
    for (int i = 0; i < 100; ++i) HumAt({0, 0, 2}).Play();
    // A hundred equal hums would add up far beyond 1; the upper bound leaves just a little for
    // rounding.
    EXPECT_THAT(Loudness().x, testing::AllOf(testing::Gt(0.5f), testing::Le(1.001f)));
}

using SilentAudioTest = EngineTest;

TEST_F(SilentAudioTest, NoSamplesAreMadeWithoutADevice) {
    auto& source = HumAt(kZero);
    // The clip's maker throws, so any request for its samples would show.
    source.Play(
        std::make_shared<AudioClip>(AudioClip{"costly", []() -> synth::Wave { throw std::logic_error("made"); }}));
    StepFrame();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
