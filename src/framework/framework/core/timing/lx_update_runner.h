#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "framework/core/lattice.h"

namespace Lattice::Networking {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

/// Gives things that are no components (the sockets) a call each frame. It is made on first use and survives scene
/// loads.
class LxUpdateRunner : public Component {
public:
    static LxUpdateRunner& Instance();

    /// From the next pass on, until it is removed or destroyed. Adding it again changes nothing.
    void Add(Ref<IUpdatable> updatable);
    /// At the end of the next pass, or of the one that is running.
    void Remove(Ref<IUpdatable> updatable);

    Event<> ApplicationQuit;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnQuit() override;

    static inline Ref<LxUpdateRunner> instance;
    std::vector<Ref<IUpdatable>> runnables;
    std::vector<Ref<IUpdatable>> removeList;
};

}  // namespace Lattice::Networking
