/*
 * Drives three panels worked by hand: connect to a master, start a master, and register a spawner.
 * Each adds its click handler on start and then polls the current state every frame to show or
 * hide its button, so the handlers need not touch the buttons themselves.
 */
#include "samples/basics/basics_windows.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/core/server/master_server_behaviour.h"
#include "framework/core/text_rules.h"
#include "framework/services/spawners/spawner_behaviour.h"
#include "frontend/online/window_basics.h"

using namespace Lattice;

namespace {

constexpr auto kConnectTimeout = 10s;

/// A text that is no number gives a port that nothing accepts.
int PortIn(const InputField& field) { return TextRules::ParseInt(field.Value()).value_or(-1); }

}  // namespace

void BasicsClientConnector::OnStart() { ConnectButton->clicked.Add(*this, &BasicsClientConnector::OnConnectClick); }

void BasicsClientConnector::OnFrame() {
    const auto status = Nexa::Connection().Status();
    Status->text = ToString(status);
    // Hidden in the other states, so a second click cannot start another attempt while one is
    // under way.
    ConnectButton->Object().SetActive(status == ConnectionStatus::Disconnected || status == ConnectionStatus::None);
}

void BasicsClientConnector::OnConnectClick() {
    Nexa::Connect(Address->Value(), PortIn(*Port));
    // A failed attempt would stay at "Connecting", and the button hidden, for good.
    Nexa::WhenConnected(
        [](IClientSocket& socket) {
            // Disconnecting takes the status out of "Connecting", and the next frame then shows
            // the button again.
            if (!socket.IsConnected()) socket.Disconnect();
        },
        kConnectTimeout);
}

void BasicsNexaStarterUi::OnStart() { StartButton->clicked.Add(*this, &BasicsNexaStarterUi::OnStartClick); }

void BasicsNexaStarterUi::OnFrame() { StartButton->Object().SetActive(!MasterServerBehaviour::IsMasterRunning()); }

void BasicsNexaStarterUi::OnStartClick() { Scene::FindComponent<MasterServerBehaviour>()->StartServer(PortIn(*Port)); }

void BasicsSpawnerStarterUi::OnStart() { RegisterButton->clicked.Add(*this, &BasicsSpawnerStarterUi::OnRegisterClick); }

void BasicsSpawnerStarterUi::OnFrame() { RegisterButton->Object().SetActive(!Spawner->IsSpawnerStarted()); }

void BasicsSpawnerStarterUi::OnRegisterClick() {
    // The button shows whenever the spawner has not started, even without a connection, so that is
    // checked here.
    if (!Nexa::Connection().IsConnected()) return ReportFailure("You must first connect to master");
    // The fields are copied before the start, so text edited afterwards has no effect until
    // another click.
    Spawner->DefaultExePath = ExecutablePath->Value();
    Spawner->DefaultMachineIp = MachineIp->Value();
    Spawner->StartSpawner();
}
