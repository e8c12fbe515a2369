/*
 * Loads a profile from the master by username, then listens to it and reports its changes back
 * over the same socket. Changed profiles gather in one list; the first to enter it starts a timer,
 * and SendUpdates later empties the list into one message. Disposing a profile sends the whole
 * list early.
 */
#include "framework/services/profiles/nexa_profiles_server.h"

#include "framework/core/security/nexa_security.h"
#include "framework/core/timing/l_timer.h"
#include "framework/services/profiles/observable_profile.h"

namespace Lattice::MasterServer {

void NexaProfilesServer::FillProfileValues(std::shared_ptr<ObservableServerProfile> profile, SuccessCallback callback,
                                           IClientSocket* connection) {
    auto& socket = Use(connection);
    if (!socket.IsConnected()) return callback(false, kNotConnected);
    const auto finish = [this, &socket, profile, callback = std::move(callback)](ResponseStatus status,
                                                                                 const IncommingMessage& reply) {
        if (status != ResponseStatus::Success) return callback(false, reply.AsString(kUnknownError));
        profile->FromBytes(reply.AsBytes());
        profile->ClearUpdates();  // The loading is no change to send back.
        // Listening starts only after the load, because loading a string property raises the dirty
        // event and would queue a report.
        Follow(profile, socket);
        callback(true, {});
    };
    NexaSecurity::PresentServerKey(socket);
    socket.SendMessage(NexaOpCodes::ServerProfileRequest, profile->Username,
                       WhileAlive(*this, WhileAlive(socket, finish)));
}

void NexaProfilesServer::Follow(const std::shared_ptr<ObservableServerProfile>& profile, IClientSocket& socket) {
    profiles[profile->Username] = profile;
    const auto send = WhileAlive(*this, [this, link = Ref<IClientSocket>(socket)] { SendUpdates(*link); });
    profile->ModifiedInServer.Add(*this, [this, send](ObservableServerProfile& modified) {
        // With 0.1 s, changes at 0, 0.03 and 0.08 s leave together at about 0.1 s, since just the
        // first finds the list empty.
        if (modifiedProfiles.empty()) LTimer::AfterSeconds(ProfileUpdatesInterval, send);
        if (std::ranges::count(modifiedProfiles, modified.shared_from_this()) == 0)
            modifiedProfiles.push_back(modified.shared_from_this());
    });
    // Disposing forgets the last changes, so they go out first.
    profile->Disposed.Add(*this, [this, send = send](ObservableServerProfile& disposed) mutable {
        send();
        // A later fill may have put another object under this name, and that entry must stay.
        if (profiles.GetOr(disposed.Username).get() == &disposed) profiles.Remove(disposed.Username);
    });
}

void NexaProfilesServer::SendUpdates(IClientSocket& socket) {
    std::vector<ProfileUpdatePacket> report;
    for (const auto& profile : std::exchange(modifiedProfiles, {})) {
        // Updates are copied out before they are cleared, or the report would carry none.
        report.push_back({profile->Username, profile->GetUpdates()});
        profile->ClearUpdates();
    }
    if (!report.empty()) socket.SendMessage(NexaOpCodes::UpdateServerProfile, report);
}

}  // namespace Lattice::MasterServer
