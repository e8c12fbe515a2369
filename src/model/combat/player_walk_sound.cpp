/*
 * Plays a random footstep once the object is more than 2.4 units, by `Flat` distance, from where
 * it last counted a step.
 */
#include "combat/player_walk_sound.h"

#include "combat/sound_effects.h"
#include "engine/audio/audio_source.h"

void PlayerWalkSound::OnStart() {
    lastPos = Position();
    if (!SoundIsOn()) SetEnabled(false);
}

void PlayerWalkSound::OnFrame() {
    constexpr float kStride = 2.4f;
    if (Length(Flat(Position() - lastPos)) <= kStride) return;
    // Moved on with the sound off too, so distance covered in silence is not made up for later.
    lastPos = Position();
    if (SoundIsOn()) Object().Get<AudioSource>()->Play(AnyOf(audioClip));
}
