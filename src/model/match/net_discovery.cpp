/*
 * Answers searches on the local network with the host's map, mode and difficulty. On the searching
 * side, the first answer leads to the host's address being stored and the scene of its map being
 * loaded.
 */
#include "match/net_discovery.h"

#include "engine/scene/scene.h"
#include "match/data_base.h"
#include "match/map_names.h"

namespace {

constexpr auto kStepDelay = 0.1s;

}  // namespace

void NetDiscovery::OnWake() {
    // The first instance survives scene changes, so one that wakes later removes itself.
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
    mapIndex = response.gameMap;
    hostAnswered.Raise(response);
    Run<&NetDiscovery::StartClientDelay>(sender.address);
}

Routine NetDiscovery::StartClientDelay(std::string fromAddress) {
    co_await Wait(kStepDelay);
    StopDiscovery();
    co_await Wait(kStepDelay);
    DataBase::NetworkInfo& network = DataBase::dataBaseScript->networkInfo;
    network.isServer = false;
    network.ip = fromAddress;
    // An index that is no map's gives the first map. The network info must be complete before the
    // load, since the new scene connects by it.
    network.onlineScene = MapNameAt(mapIndex);
    Scene::Load(network.onlineScene);
}
