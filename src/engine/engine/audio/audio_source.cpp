/*
 * Passes requests on to the open audio device, if there is one, and itself keeps what must hold
 * without one: the play count and whether a loop runs.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/math/random.h"

void AudioSource::Play() {
    if (!clip || !IsLive()) return;
    Stop();
    ++playCount;
    // Set after `Stop`, which clears it. Changing `loop` later affects neither `IsPlaying` nor
    // `OnDisable` until the next `Play`.
    looping = loop;
    if (auto* device = AudioDevice::Current()) device->Start(*this, clip, AudioDevice::Role::Main);
}

void AudioSource::Play(Clip newClip) {
    clip = std::move(newClip);
    Play();
}

void AudioSource::PlayOneShot(const Clip& once) {
    if (!once || !IsLive()) return;
    ++playCount;
    if (auto* device = AudioDevice::Current()) device->Start(*this, once, AudioDevice::Role::OneShot);
}

void AudioSource::Stop() {
    looping = false;
    if (auto* device = AudioDevice::Current()) device->Stop(*this);
}

bool AudioSource::IsPlaying() const {
    const auto* device = AudioDevice::Current();
    return looping || (device && device->IsPlaying(*this));
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    if (looping) Stop();
}

Clip AnyOf(const std::vector<Clip>& clips) {
    // One generator with a fixed seed serves all callers.
    static RandomSource chance(1);
    return clips.empty() ? Clip() : clips[chance.Range(0, static_cast<int>(clips.size()))];
}
