/*
 * Compares the sound setting with its own state ten times a second, and calls `Play` or `Stop`
 * only when the two differ.
 */
#include "frontend/display/ambient_sound.h"

#include "engine/audio/audio_source.h"
#include "match/data_base.h"

namespace {

constexpr Seconds kCheckPeriod = 0.1s;

}  // namespace

void AmbientSound::OnStart() { Every<&AmbientSound::FollowSetting>(kCheckPeriod, kCheckPeriod); }

void AmbientSound::FollowSetting() {
    if (isPlaying == DataBase::dataBaseScript->sound) return;
    isPlaying = !isPlaying;
    const auto audioSource = Object().Get<AudioSource>();
    isPlaying ? audioSource->Play() : audioSource->Stop();
}
