/*
 * Plays a clip for each shot, or keeps a looping source going while shots follow closely.
 */
#include "combat/guns_fireing_sound.h"

#include "combat/sound_effects.h"
#include "engine/audio/audio_source.h"

void GunsFireingSound::FireSound() {
    constexpr auto kLoopHold = 0.1s;
    if (!SoundIsOn()) return;
    AudioSource& source = *Object().Get<AudioSource>();
    if (!source.loop || !source.IsPlaying()) source.Play(AnyOf(audioClips));
    if (!source.loop) return;
    // Each shot restarts the 0.1 s wait, so steady fire keeps the loop alive.
    Cancel<&GunsFireingSound::StopLooping>();
    After<&GunsFireingSound::StopLooping>(kLoopHold);
}

void GunsFireingSound::StopLooping() { Object().Get<AudioSource>()->Stop(); }
