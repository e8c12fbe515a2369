#pragma once

#include <string>
#include <tuple>

#include "engine/scene/event.h"
#include "net/discovery.h"

struct DiscoveryRequest {
    auto Fields() { return std::tie(); }
};

struct DiscoveryResponse {
    int gameMap = 0;
    int gameMode = 0;
    int gameDifficulty = 0;

    auto Fields() { return std::tie(gameMap, gameMode, gameDifficulty); }
};

/// Lets a host be found on the local network, and joins the first one that answers a search. It outlives scenes.
class NetDiscovery : public net::Discovery<DiscoveryRequest, DiscoveryResponse> {
public:
    static inline Ref<NetDiscovery> singleton;
    /// The host to be joined has answered the search; raised before its scene loads.
    static inline Event<const DiscoveryResponse&> hostAnswered;

    void SetBroadcastData(int gameMap, int gameMode, int gameDifficulty);

private:
    void OnWake() override;
    DiscoveryRequest GetRequest() override { return {}; }
    DiscoveryResponse ProcessRequest(const DiscoveryRequest&, const net::EndPoint&) override { return broadcastData; }
    void ProcessResponse(const DiscoveryResponse& response, const net::EndPoint& sender) override;
    Routine StartClientDelay(std::string fromAddress);

    DiscoveryResponse broadcastData;
    int mapIndex = 0;
};
