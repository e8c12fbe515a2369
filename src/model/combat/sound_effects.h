#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// The named cues of the interface and the game, played through the `AudioSource` of its object.
class SoundEffects : public Component {
public:
    static inline Ref<SoundEffects> singleton;

    /// "melee", "spawn", "deSpawn", "bullet", "damaged", "aim", "captured", "mainButton", "normalButton" and "nuke".
    std::map<std::string, Clip, std::less<>> clips;

    /// Cuts off the last cue, except that "nuke" plays over it. An unknown name plays nothing.
    void PlaySoundEffect(std::string_view sound);

private:
    void OnWake() override { singleton = this; }
    void ResetBulletCD() { bulletCD = false; }

    bool bulletCD = false;
};

/// The player's sound switch.
bool SoundIsOn();
