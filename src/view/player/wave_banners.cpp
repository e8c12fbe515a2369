/*
 * Answers three events of WaveManager by writing a text in the player's language and bringing its
 * banner up. OnWake ties each event to its handler.
 */
#include "player/wave_banners.h"

#include "director/wave_manager.h"
#include "engine/ui/label.h"
#include "frontend/effects/words_alpha.h"
#include "frontend/languages.h"
#include "frontend/line.h"
#include "match/data_base.h"

namespace {

void ShowBanner(SceneObject& banner, std::string text) {
    banner.FindDescendant("Text")->Get<Label>()->text = std::move(text);
    // Switched off first, so a banner that is still up from the last time is activated afresh with
    // its new text.
    banner.SetActive(false);
    banner.SetActive(true);
}

}  // namespace

void WaveBanners::OnWake() {
    WaveManager::waveStartBanner.Add(*this, &WaveBanners::ShowWaveStart);
    WaveManager::waveCompleteBanner.Add(*this, &WaveBanners::ShowWaveComplete);
    WaveManager::restartAwaited.Add(*this, &WaveBanners::ShowRestartAwaited);
}

void WaveBanners::ShowWaveStart(int wave) {
    // Waves count from 0, so wave 0 is announced as 1. The wider type keeps the largest int from
    // overflowing.
    ShowBanner(*waveStartUI, fmt::format("{}{}", TextOf(Line::WaveStart), std::int64_t{wave} + 1));
}

// A result that is neither victory nor defeat is announced as a reset of the rules.
void WaveBanners::ShowWaveComplete(int result) {
    ShowBanner(*waveCompleteUI, TextOf(result == WaveManager::kVictory  ? Line::WaveWon
                                       : result == WaveManager::kDefeat ? Line::WaveLost
                                                                        : Line::RulesReset));
}

void WaveBanners::ShowRestartAwaited() {
    if (!restartMsgUI || !restartMsgUI->IsActive()) return;
    const bool online = DataBase::dataBaseScript->networkInfo.networkType == DataBase::kOnline;
    restartMsgUI->Get<Label>()->text = TextOf(online ? Line::WaitForServerRestart : Line::WaitForHostRestart);
    restartMsgUI->Get<WordsAlpha>()->Run();
}
