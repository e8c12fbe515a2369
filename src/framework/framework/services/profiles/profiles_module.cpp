/*
 * Ties each login to a profile object and moves its changes on two delayed paths, one to the
 * database and one to the client. OnLoggedIn finds or builds the profile, restores it and starts
 * listening; from then on a game server's update raises the profile's event, and OnProfileChanged
 * queues a save and a push. A name stays in pendingSaves until the store accepts it, and in
 * pendingPushes until its push runs, which keeps repeated changes from queuing more of either.
 * After a disconnect the profile stays loaded for a while, so a quick return finds it again.
 */
#include "framework/services/profiles/profiles_module.h"

#include "framework/services/nexa_server.h"
#include "framework/services/stores/profiles_database.h"

namespace Lattice::MasterServer {

using enum ResponseStatus;

void ProfilesModule::OnWake() {
    if (!DestroyIfExists()) AddOptionalDependency<AuthModule>();
}

void ProfilesModule::OnQuit() {
    // Loops over a copy, because SavePending erases from the map itself.
    for (const auto& [username, profile] : decltype(pendingSaves)(pendingSaves)) SavePending(username);
}

void ProfilesModule::Initialize(ServerBehaviour& server) {
    database = Nexa::Server().DbAccessors.GetAccessor<IProfilesDatabase>();
    if (!database) logger.Error("Profiles database implementation was not found");
    auth = server.GetModule<AuthModule>();
    if (auth) auth->LoggedIn.Add(*this, &ProfilesModule::OnLoggedIn);
    server.SetHandler(NexaOpCodes::ClientProfileRequest, *this, &ProfilesModule::HandleClientProfileRequest);
    server.SetHandler(NexaOpCodes::ServerProfileRequest, *this, &ProfilesModule::HandleGameServerProfileRequest);
    server.SetHandler(NexaOpCodes::UpdateServerProfile, *this, &ProfilesModule::HandleProfileUpdates);
}

ProfilesModule::Profile ProfilesModule::CreateProfile(const std::string& username, IPeer& clientPeer) {
    return ProfileFactory ? ProfileFactory(username, clientPeer) : std::make_shared<ObservableServerProfile>(username);
}

bool ProfilesModule::HasPermissionToEditProfiles(const IPeer& peer) const {
    return Server->HasServerRights(peer, EditProfilePermissionLevel);
}

ProfilesModule::Profile ProfilesModule::FindProfile(const std::string& username) const {
    const auto found = profiles.find(username);
    return found == profiles.end() ? nullptr : found->second;
}

void ProfilesModule::OnLoggedIn(UserExtension& user) {
    const auto& username = user.Username();
    user.Peer.Disconnected.Add(*this, [this, username](IPeer&) { Run<&ProfilesModule::UnloadLater>(username); });

    // Changes that the store has not taken yet are newer than what it holds, so they are not loaded over.
    const bool isStoreCurrent = SavePending(username);
    // The lookup finds its entry, since SavePending returns false only when it leaves the entry in
    // place.
    auto profile = isStoreCurrent ? FindProfile(username) : pendingSaves.at(username);
    if (!profile) profile = CreateProfile(username, user.Peer);
    profile->ClientPeer = user.Peer;
    // A profile kept from an earlier login still has this listener. It comes off so that changes
    // raised by the restore queue no save, and so that the later Add does not double it.
    profile->ModifiedInServer.RemoveAllOf(*this);
    if (user.AccountData.IsGuest || !database) {
        profile->ShouldBeSavedToDatabase = false;
    } else if (isStoreCurrent) {
        database->RestoreProfile(*profile);
    }

    profiles[username] = profile;
    user.Peer.AddExtension(std::make_shared<ProfileExtension>(profile));
    profile->ModifiedInServer.Add(*this, &ProfilesModule::OnProfileChanged);
}

void ProfilesModule::OnProfileChanged(ObservableServerProfile& profile) {
    // Just the first unsaved change starts a routine: with 1 s, changes at 0, 0.2 and 0.9 s share
    // one save at about 1 s.
    if (profile.ShouldBeSavedToDatabase &&
        pendingSaves.try_emplace(profile.Username, profile.shared_from_this()).second) {
        Run<&ProfilesModule::SaveLater>(profile.Username);
    }
    if (pendingPushes.insert(profile.Username).second) Run<&ProfilesModule::PushLater>(profile.shared_from_this());
}

Routine ProfilesModule::SaveLater(std::string username) {
    // Repeats until the save succeeds. A login may have saved the profile in the meantime;
    // SavePending then finds nothing and ends the loop.
    do {
        co_await WaitRealTime(SaveProfileInterval);
    } while (!SavePending(username));
}

bool ProfilesModule::SavePending(const std::string& username) {
    const auto pending = pendingSaves.find(username);
    if (pending == pendingSaves.end()) return true;
    try {
        database->UpdateProfile(*pending->second);
    } catch (const std::exception& error) {
        logger.Error(fmt::format("The profile of {} could not be saved: {}", username, error.what()));
        return false;
    }
    // Cleared only once the store took the profile, so a failed save keeps its codes for the next
    // try.
    pending->second->UnsavedProperties.clear();
    pendingSaves.erase(pending);
    return true;
}

Routine ProfilesModule::PushLater(Profile profile) {
    co_await WaitRealTime(ClientUpdateInterval);
    // The name goes before the updates are read, so a change after this push queues a new one.
    pendingPushes.erase(profile->Username);
    if (IsConnected(profile->ClientPeer))
        profile->ClientPeer->SendMessage(NexaOpCodes::UpdateClientProfile, profile->GetUpdates());
    // Cleared without a client too; one that returns can ask for the full form.
    profile->ClearUpdates();
}

Routine ProfilesModule::UnloadLater(std::string username) {
    co_await WaitRealTime(UnloadProfileAfter);
    if (auth->IsUserLoggedIn(username)) co_return;
    // Unsaved changes outlive the unloading, as pendingSaves shares ownership of the profile.
    if (const auto unloaded = profiles.extract(username)) unloaded.mapped()->ModifiedInServer.RemoveAllOf(*this);
}

void ProfilesModule::HandleClientProfileRequest(const IncommingMessage& message) {
    const auto* extension = message.Peer->GetExtension<ProfileExtension>();
    if (!extension) return message.Respond("Profile not found", Failed);
    auto& profile = *extension->Profile;
    profile.ClientPeer = *message.Peer;
    // A differing count is only logged, and the profile is still sent.
    if (!IgnoreProfileMissmatchError && message.AsInt() != profile.PropertyCount()) {
        logger.Error(fmt::format(
            "Client requested a profile with {} properties, but server constructed a profile with {}. Make sure that "
            "you've changed the profile factory on the ProfilesModule",
            message.AsInt(), profile.PropertyCount()));
    }
    message.Respond(profile.ToBytes(), Success);
}

void ProfilesModule::HandleGameServerProfileRequest(const IncommingMessage& message) {
    if (!HasPermissionToEditProfiles(*message.Peer)) return message.Respond("Invalid permission level", Unauthorized);
    const auto profile = FindProfile(message.AsString());
    if (!profile) return message.Respond(Failed);
    message.Respond(profile->ToBytes(), Success);
}

void ProfilesModule::HandleProfileUpdates(const IncommingMessage& message) {
    if (!HasPermissionToEditProfiles(*message.Peer)) {
        return logger.Error(
            "Master server received an update for a profile, but peer who tried to update it did not have sufficient "
            "permissions");
    }
    for (const auto& update : message.DeserializeList<ProfileUpdatePacket>()) {
        // The try sits inside the loop, so one unreadable update does not stop those for other
        // profiles.
        try {
            if (const auto profile = FindProfile(update.Username)) profile->RelayUpdates(update.Updates);
        } catch (const std::exception& error) {
            logger.Error("Error while trying to handle profile updates from master server");
            logger.Error(error.what());
        }
    }
}

}  // namespace Lattice::MasterServer
