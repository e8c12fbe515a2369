/*
 * Finds a host on the network and joins it. A response fills the loading screen and starts a
 * delayed routine, which stops discovery, records the host's address and loads its map. While that
 * routine runs, further responses are ignored.
 */
#include "match/net_discovery.h"

#include "engine/scene/scene.h"
#include "frontend/start_menu.h"
#include "match/data_base.h"

namespace {

constexpr auto kStepDelay = 0.1s;

}  // namespace

void NetDiscovery::OnWake() {
    // The first instance outlives scene changes, so a later one removes itself and leaves the
    // pointer alone.
    if (singleton) return Object().Destroy();
    singleton = this;
    Object().KeepAcrossScenes();
}

void NetDiscovery::SetBroadcastData(int gameMap, int gameMode, int gameDifficulty) {
    broadcastData = {gameMap, gameMode, gameDifficulty};
}

void NetDiscovery::ProcessResponse(const DiscoveryResponse& response, const net::EndPoint& sender) {
    // The first host to answer is the one that is joined.
    if (IsRunning<&NetDiscovery::StartClientDelay>()) return;
    // Kept for the routine, which looks up the scene name after its waits.
    mapIndex = response.gameMap;
    if (const auto menu = StartMenu::startMenuScript) {
        menu->LoadingChangeMap(response.gameMap);
        menu->LoadingChangeMode(response.gameMode);
        menu->LoadingChangeDifficulty(response.gameDifficulty);
        menu->LoadingApplyModeAndDifficulty();
        menu->loading->SetActive(true);
    }
    Run<&NetDiscovery::StartClientDelay>(sender.address);
}

// The address is taken by value because the routine outlives the call that started it.
Routine NetDiscovery::StartClientDelay(std::string fromAddress) {
    co_await Wait(kStepDelay);
    StopDiscovery();
    co_await Wait(kStepDelay);
    DataBase::NetworkInfo& network = DataBase::dataBaseScript->networkInfo;
    // Filled in before the load, so the new scene finds the client role and address in place.
    network.isServer = false;
    network.ip = fromAddress;
    network.onlineScene = StartMenu::GetMapName(mapIndex);
    Scene::Load(network.onlineScene);
}
