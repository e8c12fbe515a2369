#pragma once

#include "framework/core/nexa_base_client.h"
#include "framework/services/auth/auth_packets.h"

namespace Lattice::MasterServer {

constexpr auto kNotConnectedToServer = "Not connected to server";

struct PasswordChangeData {
    std::string Email;
    std::string Code;
    std::string NewPassword;
};

/// A player's account calls. A connection that drops by itself does not change the log-in state; `LogOut` does.
class NexaAuthClient : public NexaBaseClient {
public:
    using LoginCallback = ResultCallback<AccountInfoPacket>;

    using NexaBaseClient::NexaBaseClient;

    void LogIn(const std::string& username, const std::string& password, LoginCallback callback,
               IClientSocket* connection = nullptr);
    void LogInAsGuest(LoginCallback callback, IClientSocket* connection = nullptr);
    /// `data` holds `AuthKeys`: a token, or a name and a password, or the guest key.
    void LogIn(const StringDictionary& data, LoginCallback callback, IClientSocket* connection = nullptr);
    /// Disconnects, which is what the master takes as the log-out. Does nothing when not logged in.
    void LogOut(IClientSocket* connection = nullptr);

    /// `data` holds `AuthKeys::Username`, `Password` and `Email`. Refused while logged in, also as a guest.
    void Register(const StringDictionary& data, SuccessCallback callback, IClientSocket* connection = nullptr);
    void RequestEmailConfirmationCode(SuccessCallback callback, IClientSocket* connection = nullptr);
    void ConfirmEmail(const std::string& code, SuccessCallback callback, IClientSocket* connection = nullptr);
    void RequestPasswordReset(const std::string& email, SuccessCallback callback, IClientSocket* connection = nullptr);
    void ChangePassword(const PasswordChangeData& data, SuccessCallback callback, IClientSocket* connection = nullptr);

    bool IsLoggedIn() const { return AccountInfo.has_value(); }
    /// Whether a log-in waits for its answer.
    bool IsLoggingIn() const { return Networking::IsConnected(loggingInOn); }

    /// The reply of the log-in, while logged in.
    std::optional<AccountInfoPacket> AccountInfo;
    /// Each after the call's own callback.
    Event<> LoggedIn;
    Event<> Registered;
    Event<> LoggedOut;

private:
    enum class Needs { Connection, LogIn };
    void AskAccounts(Needs needs, NexaOpCodes opCode, Payload payload, SuccessCallback callback,
                     IClientSocket& socket) const;

    /// A log-in whose connection was closed never gets its answer, so this is the peer and not a flag.
    Ref<IPeer> loggingInOn;
};

}  // namespace Lattice::MasterServer
