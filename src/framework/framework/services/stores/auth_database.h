#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "framework/core/serialization/dictionary.h"

namespace Lattice::MasterServer {

/// An account. A guest's is never stored.
struct AccountData {
    /// Given by the store; 0 for an account that is not in it.
    std::int64_t Id = 0;
    std::string Username;
    /// The hash that `NexaSecurity::CreateHash` made.
    std::string Password;
    std::string Email;
    /// The digest of the log-in token; empty for none.
    std::string Token;
    bool IsAdmin = false;
    bool IsGuest = false;
    bool IsEmailConfirmed = false;
    StringDictionary Properties;

    Event<const AccountData&> OnChange;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    void MarkAsDirty() const { OnChange.Raise(*this); }
};

/// The account store. Names and addresses are compared without case, accents or surrounding white space. Tokens and
/// codes are kept only as digests, and an empty one never matches. A write has lasted when its call returns; a failure
/// throws.
class IAuthDatabase {
public:
    /// A reset code is void after this many wrong tries. So is an account's confirmation code, whichever it has, until
    /// an hour after the last of them, and then for each hour one more try.
    static constexpr int kMaxResetTries = 5;

    virtual ~IAuthDatabase() = default;

    virtual std::optional<AccountData> GetAccount(const std::string& username) = 0;
    virtual std::optional<AccountData> GetAccountByToken(const std::string& token) = 0;
    virtual std::optional<AccountData> GetAccountByEmail(const std::string& email) = 0;
    /// Sets its `Id`. Throws `DuplicateKeyError` when the name or the address is taken.
    virtual void InsertNewAccount(AccountData& account) = 0;
    virtual void UpdateAccount(const AccountData& account) = 0;
    virtual void InsertToken(AccountData& account, const std::string& token) = 0;

    /// Replaces the account's earlier code; an empty one only voids it.
    virtual void SavePasswordResetCode(const AccountData& account, const std::string& code) = 0;
    /// A wrong code counts as a try.
    virtual bool TryPasswordResetCode(const std::string& email, const std::string& code) = 0;
    /// Replaces the address's earlier code. Its wrong tries still count.
    virtual void SaveEmailConfirmationCode(const std::string& email, const std::string& code) = 0;
    /// A wrong code counts as a try. The right one stays good.
    virtual bool TryEmailConfirmationCode(const std::string& email, const std::string& code) = 0;
};

}  // namespace Lattice::MasterServer
