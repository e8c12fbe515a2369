/*
 * Switches and colours a pooled name's text and icon together, and puts the name away when its
 * unit's object is gone.
 */
#include "player/player_name_ui.h"

#include "engine/ui/label.h"

void PlayerNameUI::OnFrame() {
    if (!unitSync) Recycle();
}

void PlayerNameUI::SetShown(bool shown) {
    playerName->SetEnabled(shown);
    playerIcon->SetEnabled(shown);
}

void PlayerNameUI::Recycle() {
    Show();
    Object().SetActive(false);
    ChangeColor(kHealthy);
}

void PlayerNameUI::ChangeColor(std::uint8_t code) {
    const Color colors[] = {whiteColor, yellowColor, redColor};
    // Called in each frame, so a repeated code must cost nothing.
    if (std::exchange(colorTmp, code) != code && code < std::size(colors))
        playerName->color = playerIcon->color = colors[code];
}
