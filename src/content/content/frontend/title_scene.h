#pragma once

namespace content {

/// The scene "MainMenu", and with its first visit all that lasts for the whole run of a player.
void BuildTitleScene();

}  // namespace content
