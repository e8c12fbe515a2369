/*
 * Guards two objects with one test: a set dataBaseScript means that a store exists, so neither it
 * nor the discovery is created again.
 */
#include "content/scenes/store.h"

#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "match/data_base.h"
#include "match/net_discovery.h"

namespace content {

Ref<DataBase> BuildStore() {
    if (DataBase::dataBaseScript) return {};
    DataBase& store = Scene::Create("DataBase").Add<DataBase>();
    store.version = Application::Version();
    Scene::Create("NetDiscovery").Add<NetDiscovery>();
    return store;
}

}  // namespace content
