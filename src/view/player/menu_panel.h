#pragma once

class SceneObject;

/// Hides, or shows over its siblings, a window that stops play while it is open, and keeps the store's `cursorMenus` in
/// step. A window that is in that state already is not counted again.
void ShowMenuPanel(SceneObject& panel, bool shown);
