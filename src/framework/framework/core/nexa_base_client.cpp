/*
 * Sends a client's requests, turns their responses into success or an error text, and remembers
 * its message handlers so that they can follow it to another connection.
 */
#include "framework/core/nexa_base_client.h"

namespace Lattice::MasterServer {

ResponseCallback ToResponseCallback(SuccessCallback callback, std::string unknownError) {
    return [callback = std::move(callback), unknownError = std::move(unknownError)](ResponseStatus status,
                                                                                    const IncommingMessage& response) {
        const bool succeeded = status == ResponseStatus::Success;
        // A Failed response with the text "Full" reports "Full"; one without data reports
        // unknownError.
        if (callback) callback(succeeded, succeeded ? "" : response.AsString(unknownError));
    };
}

void NexaBaseClient::SetHandler(OpCodeValue opCode, IncommingMessageHandler handler) {
    // Kept by op-code for ChangeConnection, so a later handler for the same code replaces the
    // earlier entry.
    handlers[opCode.value] = Connection().SetHandler(opCode, WhileAlive(*this, std::move(handler)));
}

void NexaBaseClient::Ask(IClientSocket* connection, OpCodeValue opCode, Payload payload, SuccessCallback callback,
                         const char* unknownError) const {
    if (Use(connection).IsConnected()) {
        Use(connection).SendMessage(opCode, std::move(payload), ToResponseCallback(std::move(callback), unknownError));
    } else if (callback) {
        // Runs before Ask returns, and nothing is sent.
        callback(false, kNotConnected);
    }
}

void NexaBaseClient::ChangeConnection(IClientSocket& socket) {
    ownConnection = socket;
    for (const auto& [opCode, handler] : handlers) socket.SetHandler(handler);
}

}  // namespace Lattice::MasterServer
