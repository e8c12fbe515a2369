/*
 * Names a module by its dynamic type, and lets the first of each type to ask stay while later ones
 * destroy their objects.
 */
#include "framework/core/server/server_module_behaviour.h"

#include <map>
#include <typeindex>

#include "framework/core/type_name.h"

namespace Lattice::MasterServer {

std::string ServerModuleBehaviour::TypeName() const { return Utils::TypeName(typeid(*this)); }

bool ServerModuleBehaviour::DestroyIfExists() {
    static std::map<std::type_index, Ref<ServerModuleBehaviour>> firstOfType;
    auto& first = firstOfType[typeid(*this)];
    // Once the earlier module is gone, the next to ask takes its place.
    if (!first) first = this;
    if (first == this) return false;
    Object().Destroy();
    return true;
}

}  // namespace Lattice::MasterServer
