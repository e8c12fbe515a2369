/*
 * Declares the server module that supplies the demo's profiles, with the keys of their properties.
 */
#pragma once

#include "framework/services/profiles/profiles_module.h"

/// Gives the master's profiles the mini game's properties.
class DemoPlayerProfiles : public Lattice::ServerModuleBehaviour {
public:
    static constexpr std::int16_t kCoinsKey = 777;
    static constexpr std::int16_t kWeaponKey = 778;

    // Static, so that `NetworkManagerSample` can build a profile with the same properties without
    // this module or a peer.
    static Lattice::ProfilesModule::Profile CreateProfileInServer(const std::string& username,
                                                                  Ref<Lattice::IPeer> peer = {});

    void Initialize(Lattice::ServerBehaviour& server) override;

private:
    void OnWake() override { AddOptionalDependency<Lattice::ProfilesModule>(); }
};
