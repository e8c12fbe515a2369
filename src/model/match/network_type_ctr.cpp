#include "match/network_type_ctr.h"

#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "match/data_base.h"
#include "match/farewell.h"
#include "net/manager.h"

void NetworkTypeCtr::OnStart() {
    const DataBase::NetworkInfo& network = DataBase::dataBaseScript->networkInfo;
    const Ref<net::Manager> manager = net::Manager::singleton;
    if (network.networkType != DataBase::kLocalNetwork || !manager) return;
    if (!network.isServer) manager->networkAddress = network.ip;
    // However the host's match ends, for its players it is the host who left.
    if (network.isServer) manager->farewell = Code(Farewell::HostLeft);
    const bool started = network.isServer ? manager->StartHost() : manager->StartClient();
    // With the port taken or the address unknown there is nothing to wait for, and without a window no way back.
    if (!started && !Application::hasWindow) return Application::Quit(1);
    if (!started) connectionTimeOut = 0s;
    Run<&NetworkTypeCtr::CheckConnection>();
}

Routine NetworkTypeCtr::CheckConnection() {
    const Ref<net::Manager> manager = net::Manager::singleton;
    while (!manager->IsClientConnected() && connectionTimeOut > 0s) {
        co_await NextFrame();
        connectionTimeOut -= Seconds(Clock::Delta());
    }
    while (manager->IsClientConnected()) co_await NextFrame();
    Scene::Load(DataBase::dataBaseScript->offlineScene);
}
