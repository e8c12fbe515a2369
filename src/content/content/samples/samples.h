#pragma once

namespace content {

// The sample scenes, which docs/samples.md describes.
constexpr const char* kBasicsScene = "Basics";
constexpr const char* kDemoScene = "Demo";
constexpr const char* kDemoMasterScene = "Demo-Master";
constexpr const char* kDemoSpawnerScene = "Demo-Spawner";
constexpr const char* kDemoMasterAndSpawnerScene = "Demo-MasterAndSpawner";
constexpr const char* kDemoClientScene = "Demo-Client";
constexpr const char* kMiniGameScene = "MiniGame";
constexpr const char* kWorldScene = "WorldDemo-Main";
constexpr const char* kWorldLoadingScene = "WorldDemo-Loading";
constexpr const char* kMainZoneScene = "WorldDemo-ZoneMain";
constexpr const char* kSecondaryZoneScene = "WorldDemo-ZoneSecondary";
constexpr const char* kTestServerScene = "TestServer";
constexpr const char* kTestClientScene = "TestClient";

void RegisterSampleScenes();

/// Those of them that are played in. A spawned process serves one, a client with an access joins it, and anyone else
/// plays it alone.
void RegisterSampleGameScenes();

}  // namespace content
