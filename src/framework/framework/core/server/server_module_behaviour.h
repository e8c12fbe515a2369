#pragma once

#include "engine/scene/component.h"
#include "framework/core/lattice.h"

namespace Lattice::MasterServer {

class ServerBehaviour;

/// One service of a framework server. The server collects its modules when it starts and initialises each after those
/// that it depends on.
class ServerModuleBehaviour : public Component {
public:
    /// Sets the module's handlers and listeners.
    virtual void Initialize(ServerBehaviour&) {}

    /// The class's full name, for the log.
    std::string TypeName() const;

    /// Set before `Initialize`.
    Ref<ServerBehaviour> Server;

protected:
    /// Without such a module, this one never starts. Declare dependencies when waking.
    template <class T>
    void AddDependency() {
        dependencies.push_back(&Is<T>);
    }
    /// This one starts after such a module, if that can start at all.
    template <class T>
    void AddOptionalDependency() {
        optionalDependencies.push_back(&Is<T>);
    }
    /// True, after destroying this module's object, when an earlier module of its type that asked is still alive.
    bool DestroyIfExists();

private:
    friend class ServerBehaviour;
    using Dependency = bool (*)(const ServerModuleBehaviour*);

    template <class T>
    static bool Is(const ServerModuleBehaviour* module) {
        return dynamic_cast<const T*>(module) != nullptr;
    }

    std::vector<Dependency> dependencies;
    std::vector<Dependency> optionalDependencies;
    bool isInitialized = false;
};

}  // namespace Lattice::MasterServer
