#pragma once

class SceneObject;

/// Shows or hides a window that stops play while it is open, and keeps the store's `cursorMenus` in step. A window
/// that is in that state already is not counted again.
void ShowMenuPanel(SceneObject& panel, bool shown);
