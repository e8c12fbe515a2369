/*
 * Plays a random line of the kind asked for, unless that kind is cooling down. Reports and moves
 * have a flag each, while the four command lines share one, so that any of them holds back the
 * others for two seconds.
 */
#include "combat/radio_sound.h"

#include "combat/sound_effects.h"
#include "engine/audio/audio_source.h"

namespace {

constexpr auto kSquadCoolDown = 1s;
constexpr auto kBroadcastCoolDown = 2s;

}  // namespace

void RadioSound::Report() { Say(radioReport, radioReportCD, kSquadCoolDown); }
void RadioSound::Move() { Say(radioMove, radioMoveCD, kSquadCoolDown); }
void RadioSound::PlayStandby() { Say(cmdStandby, broadCastCD, kBroadcastCoolDown); }
void RadioSound::PlayCD() { Say(cmdCD, broadCastCD, kBroadcastCoolDown); }
void RadioSound::PlayNotEnough() { Say(cmdNotEnough, broadCastCD, kBroadcastCoolDown); }

void RadioSound::PlayTeleport() {
    // Stands outside the cool-down, so the effect is heard even when the spoken line is dropped.
    if (SoundIsOn()) Object().Get<AudioSource>()->PlayOneShot(telePort);
    Say(cmdTeleport, broadCastCD, kBroadcastCoolDown);
}

void RadioSound::Say(const std::vector<Clip>& lines, bool& coolingDown, Seconds coolDown) {
    // The flag is raised last, so a call that finds the sound off or no lines starts no cool-down.
    if (!SoundIsOn() || lines.empty() || std::exchange(coolingDown, true)) return;
    Object().Get<AudioSource>()->PlayOneShot(AnyOf(lines));
    After(coolDown, [&coolingDown] { coolingDown = false; });
}
