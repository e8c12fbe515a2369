#pragma once

#include "framework/core/nexa_base_client.h"

namespace Lattice::MasterServer {

class ObservableProfile;

/// A player's call for their own profile.
class NexaProfilesClient : public NexaBaseClient {
public:
    using NexaBaseClient::NexaBaseClient;

    /// Fills the profile from the master and keeps it up to date, until another profile takes its place.
    void GetProfileValues(std::shared_ptr<ObservableProfile> profile, SuccessCallback callback,
                          IClientSocket* connection = nullptr);
};

}  // namespace Lattice::MasterServer
