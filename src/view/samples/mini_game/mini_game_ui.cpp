/*
 * Switches auto-walk and keeps the coin text up to date.
 */
#include "samples/mini_game/mini_game_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "samples/mini_game/mini_player_controller.h"

void MiniGameUi::ToggleAutoWalk() {
    IsAutoWalk = !IsAutoWalk;
    // Saved before the red is set, to be put back later.
    if (IsAutoWalk) restingColor = AutoWalkBg->GetColor();
    AutoWalkBg->SetColor(IsAutoWalk ? kRed : restingColor);
}

void MiniGameUi::OnPlayerSpawned(MiniPlayerController& player) {
    const auto show = [this, &player] { Coins->text = std::to_string(*player.Coins); };
    player.CoinsChanged.Add(*this, show);
    // The event tells only of later changes.
    show();
}
