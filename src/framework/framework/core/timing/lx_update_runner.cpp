/*
 * Calls Update once a frame on the registered objects that are still alive, in the order they were
 * added. Remove only notes an object, and OnFrame drops it after the pass, so the list never
 * shrinks while it is walked.
 */
#include "framework/core/timing/lx_update_runner.h"

#include "engine/scene/scene.h"

namespace Lattice::Networking {

LxUpdateRunner& LxUpdateRunner::Instance() {
    if (!instance) instance = Scene::Create("Update Runner").Add<LxUpdateRunner>();
    return *instance;
}

void LxUpdateRunner::Add(Ref<IUpdatable> updatable) {
    // Cancels a removal that is still waiting; otherwise an object removed and added again before
    // the pass ends would be dropped.
    std::erase(removeList, updatable);
    if (std::ranges::count(runnables, updatable) == 0) runnables.push_back(updatable);
}

void LxUpdateRunner::Remove(Ref<IUpdatable> updatable) { removeList.push_back(updatable); }

void LxUpdateRunner::OnWake() { Object().KeepAcrossScenes(); }

void LxUpdateRunner::OnFrame() {
    // By index and up to the count at the start: an update may add runnables.
    for (std::size_t i = 0, count = runnables.size(); i < count; ++i) {
        if (runnables[i]) runnables[i]->Update();
    }
    std::erase_if(runnables,
                  [this](const auto& runnable) { return !runnable || std::ranges::count(removeList, runnable) > 0; });
    removeList.clear();
}

void LxUpdateRunner::OnQuit() { ApplicationQuit.Raise(); }

}  // namespace Lattice::Networking
