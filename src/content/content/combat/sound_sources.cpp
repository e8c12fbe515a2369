/*
 * Puts audio sources on scene objects and fills the sound components beside them. `AddSound` sets
 * up the clip and range; `AddLoop`, `AddReport` and the soldier and zombie setups build on it.
 * `BuildSoundCues` instead makes a standing object whose two speakers are not positional, so its
 * cues do not depend on where the listener is.
 */
#include "combat/guns_fireing_sound.h"
#include "combat/player_walk_sound.h"
#include "combat/radio_sound.h"
#include "combat/sound_effects.h"
#include "combat/unit_voice.h"
#include "content/combat/combat.h"
#include "content/combat/templates.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace content {
namespace {

/// A sound carries this many times as far as it is at full volume.
constexpr float kCarry = 12;

SceneObject& AddSpeaker(SceneObject& parent, std::string name) {
    SceneObject& speaker = parent.AddChild(std::move(name));
    speaker.Add<AudioSource>().positional = false;
    return speaker;
}

}  // namespace

AudioSource& AddSound(SceneObject& object, std::string_view sound, float fullWithin) {
    auto& source = object.Add<AudioSource>();
    // The clip is chosen once, when the object is built. Components that need the whole set of
    // takes are given `SoundTakes` separately.
    source.clip = AnyOf(SoundTakes(sound));
    source.minDistance = fullWithin;
    // A gun's report, with `fullWithin` 7, carries to 7 * 12 = 84.
    source.maxDistance = fullWithin * kCarry;
    return source;
}

AudioSource& AddLoop(SceneObject& object, std::string_view sound, float fullWithin) {
    AudioSource& source = AddSound(object, sound, fullWithin);
    source.loop = source.playOnEnable = true;
    return source;
}

GunsFireingSound& AddReport(SceneObject& gun, std::string_view sound, float pitch) {
    AudioSource& source = AddSound(gun, sound, 7);
    source.pitch = pitch;
    // The test is on the report's name and not on the weapon, so every gun that uses one of these
    // two sounds loops it.
    source.loop = sound == "chain_gun" || sound == "flame";
    auto& report = gun.Add<GunsFireingSound>();
    report.audioClips = SoundTakes(sound);
    return report;
}

void AddSoldierSounds(SceneObject& body) {
    AddSound(body, "reload", 4);
    auto& voice = body.Add<UnitVoice>();
    voice.huReload = SoundTakes("reload");
    voice.huDead = Sound("death");

    // The body already has a source, ranged for the voice, so the steps get a child with a source
    // of their own.
    SceneObject& feet = body.AddChild("Footsteps");
    AddSound(feet, "step", 3);
    feet.Add<PlayerWalkSound>().audioClip = SoundTakes("step");
}

void AddZombieSounds(SceneObject& body) {
    AddSound(body, "growl", 4);
    auto& voice = body.Add<UnitVoice>();
    voice.unitType = UnitVoice::UnitType::Mutant;
    voice.muVoice = SoundTakes("growl");
}

void BuildSoundCues() {
    SceneObject& sounds = Scene::Create("Sounds");
    auto& cues = AddSpeaker(sounds, "Effects").Add<SoundEffects>();
    for (const char* name :
         {"melee", "spawn", "deSpawn", "bullet", "damaged", "aim", "captured", "mainButton", "normalButton", "nuke"}) {
        cues.clips[name] = Sound(name);
    }
    // The handler keeps a reference to `cues`, so it may run only while that component exists. The
    // name must be one of the keys filled above.
    Button::anyClicked.Add(cues, [&cues] { cues.PlaySoundEffect("normalButton"); });

    auto& radio = AddSpeaker(sounds, "Radio").Add<RadioSound>();
    radio.telePort = Sound("teleport");
    radio.radioReport = SoundTakes("radio_report");
    radio.radioMove = SoundTakes("radio_move");
    radio.cmdTeleport = SoundTakes("radio_teleport");
    radio.cmdStandby = SoundTakes("radio_standby");
    radio.cmdCD = SoundTakes("radio_wait");
    radio.cmdNotEnough = SoundTakes("radio_not_enough");
}

}  // namespace content
