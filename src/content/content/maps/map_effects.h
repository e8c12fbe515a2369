#pragma once

class SceneObject;

namespace content {

/// What drifts through a map's air.
enum class Weather { Clear, Sand, Snow, Ash, Leaves };
/// What rises from a piece.
enum class Plume { Fire, Smoke, Steam };

/// Keeps the object, and the weather with it, at the main camera.
void AddWeather(SceneObject& object, Weather weather);
/// `size` is the width at its foot.
void AddPlume(SceneObject& object, Plume plume, float size);

}  // namespace content
