#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"

class AudioSource;

/// The sound output, which listens from the main camera. While none exists, or when the machine has no device, every
/// source is silent.
class AudioDevice {
public:
    enum class Output {
        Speakers,
        /// Mixes only when `Record` asks, for tests.
        Memory
    };

    explicit AudioDevice(Output output = Output::Speakers);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// The device that is open, or null.
    static AudioDevice* Current();
    /// The loudness of everything, 0 to 1.
    static inline float volume = 1;

    /// The next stretch of a `Memory` output, as pairs of left and right samples.
    std::vector<Vector2> Record(float seconds);

private:
    friend class AudioSource;
    enum class Role { Main, OneShot };

    /// When every voice is busy the quietest gives way, unless the new sound is quieter still.
    void Start(AudioSource& source, const Clip& clip, Role role);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    void FollowSources();

    struct Mixer;
    std::unique_ptr<Mixer> mixer;
};
