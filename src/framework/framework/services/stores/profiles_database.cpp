/*
 * Keeps each profile as one blob in a row keyed by the folded username, so names that fold alike
 * share a profile. Restoring falls back to saving when there is no row.
 */
#include "framework/services/stores/profiles_database.h"

#include "framework/core/text_rules.h"
#include "framework/services/profiles/observable_profile.h"

namespace Lattice::MasterServer {

ProfilesDatabaseDst::ProfilesDatabaseDst(const std::filesystem::path& file)
    : database(
          file,
          "CREATE TABLE IF NOT EXISTS profiles (UsernameKey TEXT UNIQUE, Username TEXT NOT NULL, Data BLOB NOT NULL)") {
}

void ProfilesDatabaseDst::RestoreProfile(ObservableServerProfile& profile) {
    const auto stored =
        database.Run("SELECT Data FROM profiles WHERE UsernameKey = ?", {TextRules::Fold(profile.Username)});
    if (!stored) return UpdateProfile(profile);
    profile.FromBytes(stored->Get<Bytes>(0));
}

void ProfilesDatabaseDst::UpdateProfile(const ObservableServerProfile& profile) {
    // REPLACE relies on the UNIQUE key: without it each save would add a row instead of taking the
    // old one's place.
    database.Run("INSERT OR REPLACE INTO profiles VALUES (?, ?, ?)",
                 {TextRules::Fold(profile.Username), profile.Username, profile.ToBytes()});
}

}  // namespace Lattice::MasterServer
