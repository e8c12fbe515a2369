#pragma once

#include "framework/core/nexa_base_client.h"

namespace Lattice::MasterServer {

class ObservableServerProfile;

/// A game server's access to its players' profiles.
class NexaProfilesServer : public NexaBaseClient {
public:
    using NexaBaseClient::NexaBaseClient;

    /// Fills the profile from the master, and from then on sends its changes there, until it is disposed.
    void FillProfileValues(std::shared_ptr<ObservableServerProfile> profile, SuccessCallback callback,
                           IClientSocket* connection = nullptr);

    /// Changes within this time travel together.
    Seconds ProfileUpdatesInterval = 0.1s;

private:
    void Follow(const std::shared_ptr<ObservableServerProfile>& profile, IClientSocket& socket);
    void SendUpdates(IClientSocket& socket);

    Dictionary<std::string, std::shared_ptr<ObservableServerProfile>> profiles;
    std::vector<std::shared_ptr<ObservableServerProfile>> modifiedProfiles;
};

}  // namespace Lattice::MasterServer
