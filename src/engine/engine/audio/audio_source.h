#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// Plays sounds from its object's place. When the object is deactivated a loop stops, and any other sound rings out
/// where it was.
class AudioSource : public Component {
public:
    Clip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// False for a sound that is heard the same everywhere: interface, radio, ambience.
    bool positional = true;
    /// It is at full volume within the first distance, fades beyond it and is silent beyond the second.
    float minDistance = 4;
    float maxDistance = 60;

    /// Starts `clip` from its beginning, cutting off what the last `Play` started. Nothing on an inactive object.
    void Play();
    void Play(Clip newClip);
    /// Plays a clip once, over whatever else is playing.
    void PlayOneShot(const Clip& once);
    void Stop();
    /// Whether what `Play` started still sounds. A loop counts as playing also without a device.
    bool IsPlaying() const;

    /// How many sounds were asked of this source, heard or not.
    int PlayCount() const { return playCount; }

private:
    void OnEnable() override;
    void OnDisable() override;

    bool looping = false;
    int playCount = 0;
};

/// One of the clips at random, or none of none. It leaves the game's random source alone.
Clip AnyOf(const std::vector<Clip>& clips);
