#include "match/farewell.h"

#include "engine/platform/application.h"
#include "net/manager.h"

void CloseMatch(Farewell farewell) {
    // The first reason is the one that counts.
    if (net::Manager::singleton && !Application::IsQuitting()) net::Manager::singleton->farewell = Code(farewell);
    Application::Quit();
}

void Dismiss(net::Connection client, Farewell farewell) { client.Disconnect(Code(farewell)); }
