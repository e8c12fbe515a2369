#pragma once

#include "framework/services/stores/sqlite_file.h"

namespace Lattice::MasterServer {

class ObservableServerProfile;

/// The profile store. A write has lasted when its call returns; a failure throws.
class IProfilesDatabase {
public:
    virtual ~IProfilesDatabase() = default;

    /// Loads the user's stored values. For a user who has none, it stores the profile's present ones.
    virtual void RestoreProfile(ObservableServerProfile& profile) = 0;
    virtual void UpdateProfile(const ObservableServerProfile& profile) = 0;
};

/// The profile store in an SQLite file.
class ProfilesDatabaseDst final : public IProfilesDatabase {
public:
    explicit ProfilesDatabaseDst(const std::filesystem::path& file);

    void RestoreProfile(ObservableServerProfile& profile) override;
    void UpdateProfile(const ObservableServerProfile& profile) override;

private:
    SqliteFile database;
};

}  // namespace Lattice::MasterServer
