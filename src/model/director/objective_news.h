#pragma once

#include "engine/scene/event.h"

/// How the objective has moved on, which the local player is told of.
enum class ObjectiveNews { PointCaptured, FallBack, FallBackToEvacuation };

/// Raised on every peer when the objective moves on.
inline Event<ObjectiveNews> objectiveNewsRaised;
