#pragma once

#include <unordered_set>

#include "framework/services/auth/auth_module.h"
#include "framework/services/profiles/observable_profile.h"

namespace Lattice::MasterServer {

class IProfilesDatabase;

/// Marks a logged-in peer with its user's profile.
struct ProfileExtension {
    std::shared_ptr<ObservableServerProfile> Profile;
};

/// Gives every logged-in user a profile, stores it, lets game servers change it, and pushes the changes to the user.
/// All its delays are real time.
class ProfilesModule : public ServerModuleBehaviour {
public:
    using Profile = std::shared_ptr<ObservableServerProfile>;

    void Initialize(ServerBehaviour& server) override;

    /// Builds a user's profile with its properties. Without one, profiles have none.
    std::function<Profile(const std::string& username, Ref<IPeer> clientPeer)> ProfileFactory;
    Seconds UnloadProfileAfter = 20s;
    /// From the first unsaved change to the save.
    Seconds SaveProfileInterval = 1s;
    /// From the first change to the push; at least a frame.
    Seconds ClientUpdateInterval = 0s;
    /// Asked of a game server that reads or changes profiles, besides a server's rights.
    int EditProfilePermissionLevel = 0;
    bool IgnoreProfileMissmatchError = false;

protected:
    virtual Profile CreateProfile(const std::string& username, IPeer& clientPeer);
    virtual bool HasPermissionToEditProfiles(const IPeer& peer) const;

private:
    void OnWake() override;
    void OnQuit() override;

    void OnLoggedIn(UserExtension& user);
    void OnProfileChanged(ObservableServerProfile& profile);
    Routine SaveLater(std::string username);
    /// False, after logging why, when the store failed; the save is then still pending.
    bool SavePending(const std::string& username);
    Routine PushLater(Profile profile);
    Routine UnloadLater(std::string username);
    Profile FindProfile(const std::string& username) const;

    void HandleClientProfileRequest(const IncommingMessage& message);
    void HandleGameServerProfileRequest(const IncommingMessage& message);
    void HandleProfileUpdates(const IncommingMessage& message);

    LxLogger& logger = Nexa::Create::Logger("ProfilesModule");
    std::shared_ptr<IProfilesDatabase> database;
    Ref<AuthModule> auth;
    std::unordered_map<std::string, Profile> profiles;
    std::unordered_map<std::string, Profile> pendingSaves;
    std::unordered_set<std::string> pendingPushes;
};

}  // namespace Lattice::MasterServer
