#pragma once

#include "content/ui/ui.h"

class CameraCollider;
class PlayerControl;
class RecordBoard;

/// The sections of the match's canvas. Each adds its widgets and hands them to the controller.
namespace content {

/// What covers the view: the scope, wounds, slime, and the reticle.
void AddSights(ui::Node canvas, PlayerControl& control, CameraCollider& camera);
/// Radar, clock, counters, health and weapon.
void AddReadouts(ui::Node canvas, PlayerControl& control);
/// The action buttons: a row of key hints on the desktop, and under the thumbs on a phone. The readouts must exist.
void AddActionButtons(ui::Node canvas, PlayerControl& control);
void AddChat(ui::Node canvas);

RecordBoard& AddScoreWindow(ui::Node canvas, PlayerControl& control, int mapIndex);
void AddSupportWindow(ui::Node canvas, RecordBoard& board);
void AddHeroWindow(ui::Node canvas);
void AddSpawnWindow(ui::Node canvas, PlayerControl& control);
/// The action buttons must exist.
void AddExitWindow(ui::Node canvas, PlayerControl& control);
/// Adds the editor of the touch buttons to the Esc menu.
void AddLayoutEditor(const ui::Modal& exitWindow, PlayerControl& control);
/// Adds the weapon pick panel, and the button that opens it, to the Esc menu. The action buttons must exist.
void AddGunSelectWindow(const ui::Modal& exitWindow, PlayerControl& control);

/// The pool of the names over other players.
void AddNamePool();

}  // namespace content
