#pragma once

namespace content {

struct MapPlan;

/// "/Player": the controller, its camera, and "/Player/Canvas" with the display of a match and its windows. Also the
/// pools of score rows, names and radar blips. The weapon registry must be built.
void BuildPlayer(const MapPlan& plan);

}  // namespace content
