/*
 * Declares the lobby kinds as static functions of one signature and pairs each with its id in a
 * compile-time table, which `DemoFactoriesSetup` walks to register them.
 */
#pragma once

#include <array>

#include "framework/lobbies/lobbies_module.h"

/// Four kinds of lobby.
struct DemoLobbyFactories {
    using Lobby = std::shared_ptr<Lattice::BaseLobby>;
    using Factory = Lobby(Lattice::LobbiesModule& module, const Lattice::StringDictionary& properties,
                          Lattice::IPeer& creator);

    static constexpr auto DefaultName = "Untitled Lobby";

    static std::string ExtractLobbyName(const Lattice::StringDictionary& properties) {
        return properties.GetOr(Lattice::NexaDictKeys::LobbyName, DefaultName);
    }

    // `Factory` is a function type, so this declares a static member function, not a variable. Its
    // definition must have exactly that signature.
    static Factory OneVsOne;
    static Factory Deathmatch;
    static Factory TwoVsTwoVsFour;
    /// Starts by its countdown.
    static Factory ThreeVsThreeQueue;

    struct Entry {
        const char* id;
        Factory* create;
    };
    // A kind declared above but left out here is not registered by `DemoFactoriesSetup`.
    static constexpr std::array kAll{Entry{"1 vs 1", OneVsOne}, Entry{"Deathmatch", Deathmatch},
                                     Entry{"2 vs 2 vs 4", TwoVsTwoVsFour}, Entry{"3 vs 3 auto", ThreeVsThreeQueue}};
};

/// Registers them with the scene's lobbies module.
class DemoFactoriesSetup : public Component {
    void OnStart() override;
};
