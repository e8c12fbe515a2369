/*
 * Puts the account interface on one SQLite file that the object holds for its whole life. Callers
 * work through IAuthDatabase and need not know of the file.
 */
#pragma once

#include "framework/services/stores/auth_database.h"
#include "framework/services/stores/sqlite_file.h"

namespace Lattice::MasterServer {

/// The account store in an SQLite file.
class AuthDbDst final : public IAuthDatabase {
public:
    explicit AuthDbDst(const std::filesystem::path& file);

    std::optional<AccountData> GetAccount(const std::string& username) override;
    std::optional<AccountData> GetAccountByToken(const std::string& token) override;
    std::optional<AccountData> GetAccountByEmail(const std::string& email) override;
    // The account comes by mutable reference here and in InsertToken, so the call may change the
    // caller's record; UpdateAccount takes it as const.
    void InsertNewAccount(AccountData& account) override;
    void UpdateAccount(const AccountData& account) override;
    void InsertToken(AccountData& account, const std::string& token) override;

    void SavePasswordResetCode(const AccountData& account, const std::string& code) override;
    bool TryPasswordResetCode(const std::string& email, const std::string& code) override;
    void SaveEmailConfirmationCode(const std::string& email, const std::string& code) override;
    bool TryEmailConfirmationCode(const std::string& email, const std::string& code) override;

private:
    std::optional<SqliteFile::Row> Write(const char* sql, const AccountData& account);

    // Opened while the constructor runs, so a file that cannot be opened or a schema that fails
    // makes construction throw.
    SqliteFile database;
};

}  // namespace Lattice::MasterServer
