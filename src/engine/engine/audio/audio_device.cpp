/*
 * Plays sources through a fixed pool of OpenAL voices, working out distance fading and direction
 * itself. Starting a sound claims the voice that matters least; a step in the frame loop's effects
 * phase then frees voices that have ended and moves the rest with their sources and the main
 * camera. That step finds the device through a file-wide pointer, since it outlives the device
 * that registered it. A clip's samples are made on its first start and stay in a buffer until the
 * mixer goes.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/audio/wave.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"

namespace {

constexpr std::size_t kVoiceCount = 48;
/// Room for a few sounds at once; beyond that the output's limiter turns everything down.
constexpr float kHeadroom = 0.9f;
/// Sounds are drawn toward the middle by this much, since one ear alone is unpleasant.
constexpr float kFrontBias = 0.5f;

// Set only once a context is current, so a device found here can make OpenAL calls.
AudioDevice* current = nullptr;

struct Voice {
    ALuint handle = 0;
    Ref<AudioSource> source;
    // Only `Silence` clears this, so a sound that ended by itself counts as playing until the next
    // `FollowSources`.
    bool busy = false;
    /// It is what the source's `Play` started.
    bool main = false;
    bool loop = false;
    // The level last given to OpenAL, without the overall volume. `Start` ranks voices by it.
    float gain = 0;
};

}  // namespace

struct AudioDevice::Mixer {
    ~Mixer() {
        if (!context) return;
        // Voices go before buffers, since OpenAL refuses to delete a buffer that a source still
        // uses.
        for (Voice& voice : voices) alDeleteSources(1, &voice.handle);
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
    }

    ALuint BufferOf(const Clip& clip) {
        // A new entry starts at 0, which is never the name of a real buffer. The key shares
        // ownership of the clip, so no other clip can turn up at its address and get its sound.
        ALuint& buffer = buffers[clip];
        if (buffer == 0) {
            const synth::Wave wave = clip->make();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, wave.Samples().data(),
                         static_cast<ALsizei>(wave.Samples().size_bytes()), synth::kSampleRate);
        }
        return buffer;
    }

    float GainOf(const AudioSource& source) const {
        if (!source.positional) return source.volume;
        const float distance = Distance(source.Position(), listenerPosition);
        // The last 30% before `maxDistance` fades to silence, on top of the falloff by distance.
        // With distances 4 and 60, a source 51 away gets 0.5 * 4 / 51, about 0.04 of its volume.
        const float edge = InverseLerp(source.maxDistance, source.maxDistance * 0.7f, distance);
        return source.volume * edge * source.minDistance / std::max(distance, source.minDistance);
    }

    void Follow(Voice& voice) const {
        const AudioSource& source = *voice.source;
        Vector3 direction = kZero;
        if (source.positional) {
            const Vector3 offset = Inverse(listenerRotation) * (source.Position() - listenerPosition);
            // Inside `minDistance` the offset is shorter than 1, so the bias weighs more and a
            // near sound moves to the middle. One directly to the right lies 1 right and 0.5 ahead
            // at `minDistance`, but 0.25 right and 0.5 ahead at a quarter of it.
            direction = ClampLength(offset / source.minDistance, 1) + kForward * kFrontBias;
        }
        voice.gain = GainOf(source);
        alSourcef(voice.handle, AL_GAIN, voice.gain);
        alSourcef(voice.handle, AL_PITCH, source.pitch);
        alSource3f(voice.handle, AL_POSITION, direction.x, direction.y, -direction.z);  // It is right-handed.
    }

    static void Silence(Voice& voice) {
        alSourceStop(voice.handle);
        voice = {.handle = voice.handle};
    }

    // Declared before the context, so that it is closed after the context is destroyed.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    std::array<Voice, kVoiceCount> voices;
    std::map<Clip, ALuint> buffers;
    Vector3 listenerPosition = kZero;
    Quaternion listenerRotation = kNoRotation;
};

AudioDevice::AudioDevice(Output output) : mixer(std::make_unique<Mixer>()) {
    constexpr ALCint kLimited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    // This must match `Record`, which has each frame written into a `Vector2` of two floats.
    constexpr ALCint kStereoFloats[] = {ALC_OUTPUT_LIMITER_SOFT,
                                        ALC_TRUE,
                                        ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY,
                                        synth::kSampleRate,
                                        0};
    const bool inMemory = output == Output::Memory;
    // The last 0 keeps a level that the environment already sets.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    mixer->device.reset(inMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (mixer->device) mixer->context.reset(alcCreateContext(mixer->device.get(), inMemory ? kStereoFloats : kLimited));
    if (!mixer->context) {
        Log::Info("No sound device was found; the game runs silent");
        return;
    }
    alcMakeContextCurrent(mixer->context.get());
    // `GainOf` already fades by distance; OpenAL's own model would do it a second time.
    alDistanceModel(AL_NONE);
    for (Voice& voice : mixer->voices) alGenSources(1, &voice.handle);
    current = this;
    FollowSources();

    // The callback is registered once per process and looks up `current` on each run, so opening
    // another device adds no second one.
    static bool joinedLoop = false;
    if (std::exchange(joinedLoop, true)) return;
    FrameLoop::EveryFrame(Phase::Effects, [] {
        if (current) current->FollowSources();
    });
}

AudioDevice::~AudioDevice() { current = nullptr; }

AudioDevice* AudioDevice::Current() { return current; }

std::vector<Vector2> AudioDevice::Record(float seconds) {
    // Half a second is 16000 frames. Rendering moves the mixer's time on, so the next call
    // continues where this one ended.
    std::vector<Vector2> frames(static_cast<std::size_t>(seconds * synth::kSampleRate));
    alcRenderSamplesSOFT(mixer->device.get(), frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

void AudioDevice::Start(AudioSource& source, const Clip& clip, Role role) {
    const bool loop = role == Role::Main && source.loop;
    // A loop keeps its voice, since the listener may come near it later.
    const auto claim = [](const Voice& voice) { return std::tuple(voice.busy, voice.loop, voice.gain); };
    const Voice wanted{
        .source = source, .busy = true, .main = role == Role::Main, .loop = loop, .gain = mixer->GainOf(source)};
    // Tuples compare from the left: idle voices come first, then sounds that play once, from quiet
    // to loud, then loops. A one-shot at 0.3 can take the voice of another at 0.2, but not that of
    // a loop, however faint.
    Voice& voice = *std::ranges::min_element(mixer->voices, {}, claim);
    // On a tie the new sound wins.
    if ((!loop && wanted.gain <= 0) || claim(wanted) < claim(voice)) return;

    const ALuint handle = voice.handle;
    // OpenAL rejects a new buffer on a source that is still playing. The handle was saved because
    // the assignment below overwrites it with 0.
    alSourceStop(handle);
    voice = wanted;
    voice.handle = handle;
    alSourcei(handle, AL_BUFFER, static_cast<ALint>(mixer->BufferOf(clip)));
    alSourcei(handle, AL_LOOPING, loop);
    // Before playing, so that the first samples already have their gain, pitch and direction.
    mixer->Follow(voice);
    alSourcePlay(handle);
}

void AudioDevice::Stop(const AudioSource& source) {
    for (Voice& voice : mixer->voices) {
        // One-shots are not `main`, so they ring out.
        if (voice.main && voice.source == &source) Mixer::Silence(voice);
    }
}

bool AudioDevice::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(mixer->voices,
                               [&](const Voice& voice) { return voice.main && voice.source == &source; });
}

void AudioDevice::FollowSources() {
    if (const auto camera = Camera::Main()) {
        mixer->listenerPosition = camera->Position();
        mixer->listenerRotation = camera->Rotation();
    }
    alListenerf(AL_GAIN, Clamp01(volume) * kHeadroom);
    for (Voice& voice : mixer->voices) {
        if (!voice.busy) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(voice.handle, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            Mixer::Silence(voice);
        } else if (voice.source && voice.source->IsLive()) {
            mixer->Follow(voice);
        } else {
            // The voice stays busy at its last gain and place until its samples run out, but
            // `Stop` and `IsPlaying` no longer match it.
            voice.source = nullptr;  // A pooled source may turn up elsewhere while this rings out.
        }
    }
}
