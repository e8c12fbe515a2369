#pragma once

#include <string>

#include "engine/scene/component.h"

class StartMenu;
namespace Lattice::MasterServer {
class QuickAuthUi;
}

/// The way from the multiplayer button to the games list: region, connection, version check and guest log-in.
class MultiplayerConnect : public Component {
public:
    /// The dimmed screen and the window on it.
    Ref<SceneObject> sureWin, connectingWin;
    Ref<Lattice::MasterServer::QuickAuthUi> quickAuthUi;
    Ref<SceneObject> gameList;
    /// The windows that open over the games list and the account choice, and must not outlast them.
    std::vector<Ref<SceneObject>> dependentWindows;
    Ref<StartMenu> startMenu;

    /// What to tell a player whose version is not the master's.
    static std::string VersionMessage(std::string_view own, std::string_view server);

    void StartConnection();
    /// A connection that stands already is kept.
    void StopConnection();
    void CheckVersion();
    /// Logs out, which ends the connection, and connects again for the account windows.
    void SwitchAccount();
    /// Closes the games list and the account choice, and brings the main buttons back.
    void Leave();

private:
    enum class Goal { Games, Account };

    void OnStart() override;
    void OnFrame() override;
    Routine Connect(Goal goal);
    void OpenGamesList();
};
