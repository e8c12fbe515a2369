#pragma once

#include "engine/scene/ref.h"

class DataBase;

namespace content {

/// Creates what lasts for the whole run of a player or a game server: the profile store and the local-network
/// discovery. Returns the new store, still asleep, or nothing when an earlier scene has made one.
Ref<DataBase> BuildStore();

}  // namespace content
