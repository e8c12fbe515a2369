/*
 * Makes a room's calls through `NexaRoomsServer`, on the connection that registered the room, and
 * answers the master's access checks for it. A check goes to the provider that was set, or else to
 * the default one. It gets one reply: the provider's, or a timeout if that comes first.
 */
#include "framework/services/rooms/room_controller.h"

#include "engine/scene/scene.h"
#include "framework/core/nexa.h"
#include "framework/core/security/guid.h"
#include "framework/core/timing/l_timer.h"
#include "framework/services/rooms/nexa_rooms_server.h"

namespace Lattice::MasterServer {
namespace {

LxLogger& Logger() {
    static auto& logger = Nexa::Create::Logger("RoomController", LogLevel::Warn);
    return logger;
}

// The result can be called without a test for empty, which `SaveOptions` relies on.
SuccessCallback OrLog(SuccessCallback callback, std::string successLine) {
    if (callback) return callback;
    return [successLine = std::move(successLine)](bool succeeded, const std::string& error) {
        succeeded ? Logger().Debug(successLine) : Logger().Error(error);
    };
}

}  // namespace

RoomController::RoomController(NexaRoomsServer& rooms, std::int32_t roomId, IClientSocket& connection,
                               RoomOptions options)
    : RoomId(roomId), Options(std::move(options)), rooms(rooms), connection(connection) {}

void RoomController::Destroy(SuccessCallback callback) {
    rooms->DestroyRoom(RoomId, OrLog(std::move(callback), fmt::format("Unregistered room successfully: {}", RoomId)),
                       &Connection());
}

void RoomController::SaveOptions(const RoomOptions& options, SuccessCallback callback) {
    // The reply may come after this controller is gone, so it is reached through a `Ref`, and the
    // caller still hears the result.
    const auto finish = [self = Ref<RoomController>(this), options,
                         callback =
                             OrLog(std::move(callback), fmt::format("Room {} options changed successfully", RoomId))](
                            bool saved, const std::string& error) {
        if (saved && self) self->Options = options;
        callback(saved, error);
    };
    rooms->SaveOptions(RoomId, options, finish, &Connection());
}

void RoomController::MakePublic(std::function<void()> callback) {
    Options.IsPublic = true;
    if (!callback) return SaveOptions();
    SaveOptions(Options, [callback = std::move(callback)](bool, const std::string&) { callback(); });
}

void RoomController::ValidateAccess(const std::string& token, RoomAccessValidateCallback callback) {
    rooms->ValidateAccess(RoomId, token, std::move(callback), &Connection());
}

void RoomController::PlayerLeft(std::int32_t peerId) {
    const auto report = [peerId](bool succeeded, const std::string&) {
        // Names the peer because the master's failure brings no text of its own.
        if (!succeeded) Logger().Error(fmt::format("Failed to tell the master that peer {} left", peerId));
    };
    rooms->NotifyPlayerLeft(RoomId, peerId, report, &Connection());
}

// Does not look at the requester. Each call needs a new token, because the master files
// unconfirmed accesses by token and an equal one would replace another client's.
void RoomController::DefaultAccessProvider(const UsernameAndPeerIdPacket&,
                                           const RoomAccessProviderCallback& giveAccess) const {
    giveAccess(RoomAccessPacket{.RoomIp = Options.RoomIp,
                                .RoomPort = Options.RoomPort,
                                .Token = Guid::NewGuid().ToString(),
                                .RoomId = RoomId,
                                .SceneName = Scene::CurrentName(),
                                .Properties = Options.Properties},
               {});
}

void RoomController::AnswerAccessCheck(const UsernameAndPeerIdPacket& requester,
                                       const IncommingMessage& message) const {
    // Shared by the provider's callback, its copies and the timer, so that they all see the same
    // flag.
    const auto isAnswered = std::make_shared<bool>(false);
    // Copies the message, because a provider may answer long after this method has returned.
    // Nothing here uses the controller itself, so the answer does not depend on it still existing.
    const auto giveAccess = [=](const std::optional<RoomAccessPacket>& access, const std::string& error) {
        // `exchange` gives the old value: the first call sees false and replies, later ones see
        // true and stop. With a limit of 3 seconds, an answer after 4 finds the flag set by the
        // timer and is dropped.
        if (std::exchange(*isAnswered, true)) return;
        if (!access) return message.Respond(error, ResponseStatus::Failed);
        message.Respond(*access, ResponseStatus::Success);
        Logger().Trace(fmt::format("Room controller gave address to peer {}:{}", requester.PeerId, access->ToString()));
    };
    accessProvider ? accessProvider(requester, giveAccess) : DefaultAccessProvider(requester, giveAccess);
    // A provider that answered at once, as the default one does, needs no timer.
    if (*isAnswered) return;

    // Read once, so that the log names the limit this check really had, even if the setting
    // changes meanwhile.
    const auto timeout = rooms->AccessProviderTimeout;
    LTimer::AfterSeconds(timeout, [=] {
        if (std::exchange(*isAnswered, true)) return;
        message.Respond("Timed out", ResponseStatus::Timeout);
        Logger().Error(
            fmt::format("Access provider took longer than {} seconds to provide access. If it's intended, increase the "
                        "threshold at Nexa.Server.Rooms.AccessProviderTimeout",
                        timeout.count()));
    });
}

}  // namespace Lattice::MasterServer
