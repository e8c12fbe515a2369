#include "framework/services/stores/auth_db_dst.h"

#include <chrono>

#include "framework/core/security/crypto.h"
#include "framework/core/serialization/serializable_packet.h"
#include "framework/core/text_rules.h"

namespace Lattice::MasterServer {
namespace {

// The "Key" columns hold the folded form of a name or an address, by which accounts are found. "LooksKey" holds the
// form in which names that look alike are one, so that no new name passes for one that is taken; it is null for
// accounts stored before it, whose look another account already had.
constexpr auto kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        Id INTEGER PRIMARY KEY, Username TEXT NOT NULL, Password TEXT NOT NULL, Email TEXT NOT NULL, Token TEXT,
        IsAdmin INTEGER NOT NULL, IsGuest INTEGER NOT NULL, IsEmailConfirmed INTEGER NOT NULL, Properties BLOB NOT NULL,
        UsernameKey TEXT UNIQUE, EmailKey TEXT UNIQUE, LooksKey TEXT);
    CREATE INDEX IF NOT EXISTS accountsByToken ON accounts (Token);
    CREATE TABLE IF NOT EXISTS resets (EmailKey TEXT UNIQUE, Code TEXT, WrongTries INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS emailConf (EmailKey TEXT UNIQUE, Code TEXT);
    CREATE TABLE IF NOT EXISTS confirmTries (EmailKey TEXT UNIQUE, WrongTries INTEGER NOT NULL, Since INTEGER NOT NULL);
    DROP TABLE IF EXISTS emailConfTries;
)";

/// How long it takes until a spent wrong try of a confirmation code may be made again.
constexpr std::int64_t kConfirmTrySeconds = 60 * 60;

SqliteFile::Value KeyOf(const std::string& text) { return SqliteFile::OrNull(TextRules::Fold(text)); }

SqliteFile::Value LooksOf(const std::string& name) { return SqliteFile::OrNull(TextRules::LookAlikeKey(name)); }

constexpr auto kLooksIndex = "CREATE UNIQUE INDEX IF NOT EXISTS accountsByLooks ON accounts (LooksKey)";

/// Null for an empty secret; null equals nothing.
SqliteFile::Value DigestOf(const std::string& secret) {
    return secret.empty() ? SqliteFile::Value() : Crypto::Digest(secret);
}

std::optional<AccountData> ToAccount(const std::optional<SqliteFile::Row>& row) {
    if (!row) return std::nullopt;
    return AccountData{.Id = row->Get<std::int64_t>(0),
                       .Username = row->Get<std::string>(1),
                       .Password = row->Get<std::string>(2),
                       .Email = row->Get<std::string>(3),
                       .Token = row->Get<std::string>(4),
                       .IsAdmin = row->Get<std::int64_t>(5) != 0,
                       .IsGuest = row->Get<std::int64_t>(6) != 0,
                       .IsEmailConfirmed = row->Get<std::int64_t>(7) != 0,
                       .Properties = FromBytes<StringDictionary>(row->Get<Bytes>(8))};
}

/// Gives a store written before names were compared by their looks its column of looks, filled in the order in which
/// the accounts were made.
void AddLooks(SqliteFile& database) {
    if (database.Run("SELECT 1 FROM pragma_table_info('accounts') WHERE name = 'LooksKey'", {})) return;
    database.Run("BEGIN", {});
    database.Run("ALTER TABLE accounts ADD COLUMN LooksKey TEXT", {});
    database.Run(kLooksIndex, {});
    std::int64_t last = 0;
    while (const auto row =
               database.Run("SELECT Id, Username FROM accounts WHERE Id > ? ORDER BY Id LIMIT 1", {last})) {
        last = row->Get<std::int64_t>(0);
        try {
            database.Run("UPDATE accounts SET LooksKey = ? WHERE Id = ?", {LooksOf(row->Get<std::string>(1)), last});
        } catch (const DuplicateKeyError&) {
            // Both keep their names and log-ins; only new names are held to their looks.
        }
    }
    database.Run("COMMIT", {});
}

}  // namespace

AuthDbDst::AuthDbDst(const std::filesystem::path& file) : database(file, kSchema) {
    AddLooks(database);
    database.Run(kLooksIndex, {});
}

std::optional<AccountData> AuthDbDst::GetAccount(const std::string& username) {
    return ToAccount(database.Run("SELECT * FROM accounts WHERE UsernameKey = ?", {KeyOf(username)}));
}

std::optional<AccountData> AuthDbDst::GetAccountByToken(const std::string& token) {
    return ToAccount(database.Run("SELECT * FROM accounts WHERE Token = ?", {DigestOf(token)}));
}

std::optional<AccountData> AuthDbDst::GetAccountByEmail(const std::string& email) {
    return ToAccount(database.Run("SELECT * FROM accounts WHERE EmailKey = ?", {KeyOf(email)}));
}

std::optional<SqliteFile::Row> AuthDbDst::Write(const char* sql, const AccountData& account) {
    return database.Run(
        sql, {account.Id, account.Username, account.Password, account.Email, SqliteFile::OrNull(account.Token),
              std::int64_t{account.IsAdmin}, std::int64_t{account.IsGuest}, std::int64_t{account.IsEmailConfirmed},
              ToBytes(account.Properties), KeyOf(account.Username), KeyOf(account.Email), LooksOf(account.Username)});
}

void AuthDbDst::InsertNewAccount(AccountData& account) {
    account.Id =
        Write("INSERT INTO accounts VALUES (NULL, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12) RETURNING Id", account)
            .value()
            .Get<std::int64_t>(0);
}

void AuthDbDst::UpdateAccount(const AccountData& account) {
    const auto updated = Write(R"(
        UPDATE accounts SET Username = ?2, Password = ?3, Email = ?4, Token = ?5, IsAdmin = ?6, IsGuest = ?7,
            IsEmailConfirmed = ?8, Properties = ?9, UsernameKey = ?10, EmailKey = ?11,
            LooksKey = CASE WHEN LooksKey IS NULL THEN NULL ELSE ?12 END
        WHERE Id = ?1 RETURNING Id)",
                               account);
    if (!updated) throw std::runtime_error("The account is not in the store");
}

void AuthDbDst::InsertToken(AccountData& account, const std::string& token) {
    account.Token = token.empty() ? "" : Crypto::Digest(token);
    UpdateAccount(account);
}

void AuthDbDst::SavePasswordResetCode(const AccountData& account, const std::string& code) {
    database.Run("INSERT OR REPLACE INTO resets VALUES (?, ?, 0)", {KeyOf(account.Email), DigestOf(code)});
}

bool AuthDbDst::TryPasswordResetCode(const std::string& email, const std::string& code) {
    const auto key = KeyOf(email);
    constexpr std::int64_t kLimit = kMaxResetTries;
    if (database.Run("SELECT 1 FROM resets WHERE EmailKey = ? AND Code = ? AND WrongTries < ?",
                     {key, DigestOf(code), kLimit}))
        return true;
    database.Run("UPDATE resets SET WrongTries = WrongTries + 1 WHERE EmailKey = ? AND WrongTries < ?", {key, kLimit});
    return false;
}

void AuthDbDst::SaveEmailConfirmationCode(const std::string& email, const std::string& code) {
    database.Run("INSERT OR REPLACE INTO emailConf VALUES (?, ?)", {KeyOf(email), DigestOf(code)});
}

bool AuthDbDst::TryEmailConfirmationCode(const std::string& email, const std::string& code) {
    const auto key = KeyOf(email);
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const auto counted =
        database.Run("SELECT max(0, WrongTries - (?2 - Since) / ?3) FROM confirmTries WHERE EmailKey = ?1",
                     {key, now, kConfirmTrySeconds});
    const auto wrongTries = counted ? counted->Get<std::int64_t>(0) : 0;
    // A spent try is not counted again, so that the next one comes back on time.
    if (wrongTries >= kMaxResetTries) return false;
    if (database.Run("SELECT 1 FROM emailConf WHERE EmailKey = ? AND Code = ?", {key, DigestOf(code)})) return true;
    database.Run(R"(
        INSERT INTO confirmTries VALUES (?1, ?2, ?3)
        ON CONFLICT (EmailKey) DO UPDATE SET WrongTries = ?2, Since = ?3)",
                 {key, wrongTries + 1, now});
    return false;
}

}  // namespace Lattice::MasterServer
