#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

/// Every sound of the game, by name. An unknown name throws.
///
/// Weapons    pistol smg rifle burst shotgun sniper machine_gun launcher rocket plasma tesla rail
///            void push saw; loops: chain_gun flame
/// World      explosion small_explosion fire_burst glass heal zap splat spit thud ricochet
///            mine_beep pick_up teleport; loops: fire saw_spin void_hum helicopter
/// Units      step growl bite reload death
/// Radio      radio_report radio_move radio_teleport radio_standby radio_wait radio_not_enough
/// Interface  melee spawn deSpawn bullet damaged aim captured mainButton normalButton nuke
///            wave_start wave_end
namespace content {

Clip Sound(std::string_view name);
/// All takes of a sound, to choose from at random.
std::vector<Clip> SoundTakes(std::string_view name);
/// The looping background of a map, by the map's name, or of the title scene for "MainMenu".
Clip Ambience(std::string_view scene);

/// Every name that `Sound` knows.
std::vector<std::string> SoundNames();

}  // namespace content
