#pragma once

#include "framework/core/server/server_behaviour.h"
#include "framework/services/auth/log_in_throttle.h"
#include "framework/services/auth/mailer.h"
#include "framework/services/auth/user_extension.h"
#include "framework/services/rate_buckets.h"

namespace Lattice::MasterServer {

/// The master's accounts: log-ins, registration and the codes that go out by mail. A user logs out by disconnecting.
class AuthModule : public ServerModuleBehaviour {
public:
    /// The rules for new names. The two lists are in lower case.
    struct AuthModuleConfig {
        std::vector<std::string> ForbiddenUsernames;
        std::vector<std::string> ForbiddenWordsInUsernames;
        std::size_t UsernameMaxChars = 12;
        std::size_t UsernameMinChars = 3;
    };

    void Initialize(ServerBehaviour& server) override;

    /// In any case; null when not logged in.
    UserExtension* GetLoggedInUser(const std::string& username) const;
    bool IsUserLoggedIn(const std::string& username) const { return GetLoggedInUser(username) != nullptr; }

    bool EnableGuestLogin = true;
    /// No account may be registered with a name that begins like this.
    std::string GuestPrefix = "Guest-";
    int NextGuestId = 0;
    /// Asked of a game server that reads a peer's account, besides a server's rights.
    int GetPeerDataPermissionsLevel = 0;
    AuthModuleConfig Config;
    /// The scene's first, when unset.
    Ref<MasterServer::Mailer> Mailer;
    /// The mails' bodies; {0} is the code.
    std::string ActivationForm = "<h1>Activation</h1><p>Your email activation code is: <b>{0}</b> </p>";
    std::string PasswordResetCode = "<h1>Password Reset Code</h1><p>Your password reset code is: <b>{0}</b> </p>";

    /// Before the client has its reply.
    Event<UserExtension&> LoggedIn;
    Event<UserExtension&> LoggedOut;
    Event<IPeer&, const AccountData&> Registered;
    Event<const AccountData&> EmailConfirmed;

protected:
    virtual bool IsUsernameValid(const std::string& username) const;
    virtual bool ValidateEmail(const std::string& email) const;

private:
    /// Throws when the master has no account store.
    static IAuthDatabase& Database();

    void HandleLogIn(const IncommingMessage& message);
    void FinishLogIn(const IncommingMessage& message, AccountData account);
    void OnUserDisconnected(IPeer& peer);
    void HandleRegister(const IncommingMessage& message);
    /// Why the name may not be registered; null when it may.
    const char* UsernameRefusal(const std::string& username) const;
    void HandleGetLoggedInCount(const IncommingMessage& message);
    void HandleGetPeerAccountInfo(const IncommingMessage& message);

    /// Mails a code, keeps it only once the mail went out, and then answers. An account gets a few codes an hour, and
    /// an address a few mails a minute, whatever it names; past that, or when the mail fails, the answer is `failure`.
    void MailCode(const IncommingMessage& message, const Mail& mail, std::function<void()> keepCode,
                  const char* failure);
    void HandlePasswordResetRequest(const IncommingMessage& message);
    void HandlePasswordChange(const IncommingMessage& message);
    void HandleRequestEmailConfirmCode(const IncommingMessage& message);
    void HandleEmailConfirmation(const IncommingMessage& message);

    /// By lower-cased name.
    std::unordered_map<std::string, UserExtension*> loggedInUsers;
    LogInThrottle logInThrottle;
    RateBuckets codesPerAccount{{.events = 3, .seconds = 20 * 60}};
    RateBuckets mailsPerAddress{{.events = 3, .seconds = 20}};
};

}  // namespace Lattice::MasterServer
