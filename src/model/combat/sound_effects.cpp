/*
 * Looks up a cue by name and plays it if the sound is on, with a cool-down for "bullet" alone.
 */
#include "combat/sound_effects.h"

#include "engine/audio/audio_source.h"
#include "match/data_base.h"

// Counts as off while there is no `DataBase`.
bool SoundIsOn() { return DataBase::dataBaseScript && DataBase::dataBaseScript->sound; }

void SoundEffects::PlaySoundEffect(std::string_view sound) {
    constexpr auto kBulletCoolDown = 0.2s;
    const auto cue = clips.find(sound);
    if (!SoundIsOn() || cue == clips.end()) return;
    if (sound == "bullet") {
        // Drops a bullet cue within 0.2 seconds of the last. The checks above come first, so a
        // silent call starts no cool-down.
        if (std::exchange(bulletCD, true)) return;
        After<&SoundEffects::ResetBulletCD>(kBulletCoolDown);
    }
    AudioSource& source = *Object().Get<AudioSource>();
    sound == "nuke" ? source.PlayOneShot(cue->second) : source.Play(cue->second);
}
