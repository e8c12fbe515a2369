#pragma once

#include <string>

class SceneObject;

namespace content {

/// The pools of the widgets that stand over capture points, gates and squads.
void BuildMarkerPools();

/// A hidden banner on the player's canvas that unfolds when it is activated, and goes by itself.
SceneObject& BuildWaveBanner(std::string name, std::string_view sound);

}  // namespace content
