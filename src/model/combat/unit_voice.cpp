/*
 * Plays one-shot clips at a unit: a mutant growls on a timer while it has health, the other calls
 * speak when asked, and `Say` drops any clip while sound is off.
 */
#include "combat/unit_voice.h"

#include "combat/sound_effects.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "units/enemy_state.h"

void UnitVoice::OnStart() {
    constexpr int kShortestGap = 6, kLongestGap = 9;
    constexpr auto kFirstGrowl = 1s;
    if (unitType != UnitType::Mutant) return;
    // Drawn once, so each mutant keeps a period of its own, from 6 to 9 whole seconds.
    Every<&UnitVoice::MutantVoice>(kFirstGrowl, Seconds(Random::Range(kShortestGap, kLongestGap + 1)));
}

void UnitVoice::MutantVoice() {
    if (Object().Get<EnemyState>()->hp > 0) Say(AnyOf(muVoice));
}

void UnitVoice::HuReloadSpeak() { Say(AnyOf(huReload)); }
void UnitVoice::HuDeadSound() { Say(huDead); }

void UnitVoice::Say(const Clip& clip) {
    if (SoundIsOn()) Object().Get<AudioSource>()->PlayOneShot(clip);
}
