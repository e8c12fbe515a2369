/*
 * Stores the state before announcing a change; the mark follows on refresh.
 */
#include "engine/ui/toggle.h"

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) != value) changed.Raise(value);
}

void Toggle::Refresh() {
    if (mark) mark->SetActive(on);
}
