#include "framework/services/auth/nexa_auth_client.h"

#include "framework/core/nexa.h"

namespace Lattice::MasterServer {
namespace {

/// Sends `data` under the connection's shared key; when there is no key, `callback` gets the failure text instead.
void SendEncrypted(IClientSocket& socket, NexaOpCodes opCode, const StringDictionary& data, const char* noKeyError,
                   ResponseCallback callback) {
    const auto send = [&socket, opCode, plain = ToBytes(data), noKeyError,
                       callback = std::move(callback)](const std::optional<std::string>& key) {
        if (!key) return callback(ResponseStatus::Failed, IncommingMessage(opCode, noKeyError, socket.Peer()));
        socket.SendMessage(opCode, NexaSecurity::EncryptAES(plain, *key), callback);
    };
    Nexa::Security().GetAesKey(WhileAlive(socket, send), &socket);
}

}  // namespace

void NexaAuthClient::LogIn(const std::string& username, const std::string& password, LoginCallback callback,
                           IClientSocket* connection) {
    LogIn({{AuthKeys::Username, username}, {AuthKeys::Password, password}}, std::move(callback), connection);
}

void NexaAuthClient::LogInAsGuest(LoginCallback callback, IClientSocket* connection) {
    LogIn(StringDictionary{{AuthKeys::Guest, ""}}, std::move(callback), connection);
}

void NexaAuthClient::LogIn(const StringDictionary& data, LoginCallback callback, IClientSocket* connection) {
    auto& socket = Use(connection);
    if (!socket.IsConnected()) return callback(std::nullopt, kNotConnectedToServer);
    loggingInOn = socket.Peer().get();
    const auto finish = [this, callback = std::move(callback)](const std::optional<AccountInfoPacket>& info,
                                                               const std::string& error) {
        loggingInOn = nullptr;
        if (info) AccountInfo = info;
        callback(info, error);
        if (info) LoggedIn.Raise();
    };
    SendEncrypted(socket, NexaOpCodes::LogIn, data, "Failed to log in due to security issues",
                  ToResponseCallback<AccountInfoPacket>(WhileAlive(*this, finish), kUnknownError));
}

void NexaAuthClient::LogOut(IClientSocket* connection) {
    if (!IsLoggedIn()) return;
    AccountInfo.reset();
    if (Use(connection).IsConnected()) Use(connection).Disconnect();
    LoggedOut.Raise();
}

void NexaAuthClient::Register(const StringDictionary& data, SuccessCallback callback, IClientSocket* connection) {
    if (IsLoggingIn()) return callback(false, "Log in is already in progress");
    if (IsLoggedIn()) return callback(false, "Already logged in");
    if (!Use(connection).IsConnected()) return callback(false, kNotConnectedToServer);
    const auto finish = [this, callback = std::move(callback)](bool succeeded, const std::string& error) {
        callback(succeeded, error);
        if (succeeded) Registered.Raise();
    };
    SendEncrypted(Use(connection), NexaOpCodes::RegisterAccount, data, "Failed to register due to security issues",
                  ToResponseCallback(WhileAlive(*this, finish), kUnknownError));
}

void NexaAuthClient::RequestEmailConfirmationCode(SuccessCallback callback, IClientSocket* connection) {
    AskAccounts(Needs::LogIn, NexaOpCodes::RequestEmailConfirmCode, {}, std::move(callback), Use(connection));
}

void NexaAuthClient::ConfirmEmail(const std::string& code, SuccessCallback callback, IClientSocket* connection) {
    AskAccounts(Needs::LogIn, NexaOpCodes::ConfirmEmail, code, std::move(callback), Use(connection));
}

void NexaAuthClient::RequestPasswordReset(const std::string& email, SuccessCallback callback,
                                          IClientSocket* connection) {
    AskAccounts(Needs::Connection, NexaOpCodes::PasswordResetCodeRequest, email, std::move(callback), Use(connection));
}

void NexaAuthClient::ChangePassword(const PasswordChangeData& data, SuccessCallback callback,
                                    IClientSocket* connection) {
    const StringDictionary request{
        {AuthKeys::Email, data.Email}, {AuthKeys::Code, data.Code}, {AuthKeys::Password, data.NewPassword}};
    AskAccounts(Needs::Connection, NexaOpCodes::PasswordChange, request, std::move(callback), Use(connection));
}

void NexaAuthClient::AskAccounts(Needs needs, NexaOpCodes opCode, Payload payload, SuccessCallback callback,
                                 IClientSocket& socket) const {
    if (!socket.IsConnected()) return callback(false, kNotConnectedToServer);
    if (needs == Needs::LogIn && !IsLoggedIn()) return callback(false, "You're not logged in");
    socket.SendMessage(opCode, std::move(payload), ToResponseCallback(std::move(callback), kUnknownError));
}

}  // namespace Lattice::MasterServer
