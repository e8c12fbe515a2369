/*
 * Builds profiles that hold a coin count and a weapon, and installs that builder in the server's
 * profiles module.
 */
#include "samples/demo/demo_player_profiles.h"

using namespace Lattice;

constexpr int kStartingCoins = 10;

ProfilesModule::Profile DemoPlayerProfiles::CreateProfileInServer(const std::string& username, Ref<IPeer> peer) {
    auto profile = std::make_shared<ObservableServerProfile>(username, peer);
    profile->Add<ObservableInt>(kCoinsKey, kStartingCoins);
    profile->Add<ObservableString>(kWeaponKey, "Carrot");
    return profile;
}

void DemoPlayerProfiles::Initialize(ServerBehaviour& server) {
    const auto profiles = server.GetModule<ProfilesModule>();
    // The dependency is optional, so a server without profiles simply gets no factory.
    if (!profiles) return;
    profiles->ProfileFactory = CreateProfileInServer;
    Logs::Warn("Created Demo profile factory");
}
