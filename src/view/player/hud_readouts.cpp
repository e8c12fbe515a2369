/*
 * Four readouts that write match values into labels found by path on the player's canvas. The
 * clock, the score and the ammunition change when a signal is raised, while the soldier count is
 * written again each frame.
 */
#include "player/hud_readouts.h"

#include "combat/guns.h"
#include "director/count_down.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "match/data_temp.h"
#include "match/hub/hub_news.h"

void RoundClock::OnWake() { CountDown::clockTicked.Add(*this, &RoundClock::Show); }

void RoundClock::OnStart() { timeUI = Scene::Find<Label>("/Player/Canvas/SoldierUI/Clock/Text"); }

void RoundClock::Show(bool limited) {
    const int time = CountDown::time;
    // 125 seconds give "02:05"; from 6000 on, the minutes take three digits.
    timeUI->text = limited ? fmt::format("{:02}:{:02}", time / 60, time % 60) : "∞";
}

void ScoreReadout::OnWake() {
    // Money counted before this signal finds no label and is not shown.
    HubNews::localStarted.Add(*this,
                              [this](bool) { scoreText = Scene::Find<Label>("/Player/Canvas/SoldierUI/Score/Text"); });
    HubNews::moneyCounted.Add(*this, [this](int money) {
        if (scoreText) scoreText->text = std::to_string(money);
    });
}

void AmmoReadout::OnWake() { Guns::ammoShown.Add(*this, &AmmoReadout::Show); }

void AmmoReadout::Show(std::string text) {
    // Looked up on the first call, and again only while the reference is empty.
    if (!ammoDisplay) ammoDisplay = Scene::Find<Label>("/Player/Canvas/SoldierUI/Gun/Ammo");
    if (ammoDisplay) ammoDisplay->text = std::move(text);
}

void SoldierCountReadout::OnWake() {
    records = Object().Get<DataTemp>();
    currentMerUI = Scene::Find<Label>("/Player/Canvas/CommanderUI/Base/Current/Value");
}

void SoldierCountReadout::OnFrame() {
    if (records && currentMerUI && currentMerUI->IsLive())
        currentMerUI->text = fmt::format("{}/{}", records->currentAISoldierAmount, records->maxSoldierAmount);
}
