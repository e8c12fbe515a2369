/*
 * Sends the profile's property count to the master, loads the full bytes of the reply into the
 * caller's profile, and only then installs the handler that applies later pushes, so updates land
 * on loaded values.
 */
#include "framework/services/profiles/nexa_profiles_client.h"

#include "framework/services/profiles/observable_profile.h"

namespace Lattice::MasterServer {

void NexaProfilesClient::GetProfileValues(std::shared_ptr<ObservableProfile> profile, SuccessCallback callback,
                                          IClientSocket* connection) {
    auto& socket = Use(connection);
    if (!socket.IsConnected()) return callback(false, kNotConnected);
    const auto finish = [&socket, profile, callback = std::move(callback)](ResponseStatus status,
                                                                           const IncommingMessage& reply) {
        if (status != ResponseStatus::Success) return callback(false, reply.AsString(kUnknownError));
        profile->FromBytes(reply.AsBytes());
        // The handler is set before the callback runs, and its shared pointer keeps the profile
        // alive for pushes after the caller lets go.
        socket.SetHandler(NexaOpCodes::UpdateClientProfile,
                          [profile](const IncommingMessage& push) { profile->ApplyUpdates(push.AsBytes()); });
        callback(true, {});
    };
    socket.SendMessage(NexaOpCodes::ClientProfileRequest, profile->PropertyCount(), WhileAlive(socket, finish));
}

}  // namespace Lattice::MasterServer
