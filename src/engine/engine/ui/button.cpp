/*
 * Forwards clicks on a usable button to its events, and stores its colour in the object's picture.
 */
#include "engine/ui/button.h"

#include "engine/ui/picture.h"

void Button::Click() {
    if (!IsUsable()) return;
    anyClicked.Raise();
    clicked.Raise();
}

void Button::SetColor(Color color) { Object().Get<Picture>()->color = color; }

Color Button::GetColor() const { return Object().Get<Picture>()->color; }
