#pragma once

class RulesMenu;

namespace content {

/// The host's rules window on the player's canvas. Its dropdowns become the menu's controls, each starting on the
/// option that gives its rule's default.
void BuildRulesWindow(RulesMenu& menu);

}  // namespace content
