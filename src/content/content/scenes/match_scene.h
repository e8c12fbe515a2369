#pragma once

namespace content {

/// One scene for each map, under the map's name. Loaded as a process's first scene, it hosts a match by itself.
void RegisterMatchScenes();

}  // namespace content
