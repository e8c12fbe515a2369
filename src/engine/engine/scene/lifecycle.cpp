/*
 * Moves components through waking, enabling, starting, running, disabling and destruction.
 * `Refresh` compares what a component's object and switch demand with its `live` flag. A component
 * that becomes live for the first time queues for its start, and starting enrols it in the pass
 * lists that `RunPass` walks. `Doom` only notes an end, which `DestroyDoomed` carries out later in
 * the frame. Hooks go through `Call`, so one that throws is logged and the others still run.
 */
#include "engine/scene/lifecycle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/platform/log.h"

namespace {

struct DoomedObject {
    Ref<SceneObject> object;
    std::chrono::microseconds due;
};

struct Books {
    Lifecycle::Objects roots;
    /// Who runs in each pass. One who leaves is blanked, and the gap is closed after the pass.
    std::vector<Component*> passes[3];
    // Weak, because a component may be destroyed before its start. One that is enabled, disabled
    // and enabled again is listed twice, and `started` makes the second entry harmless.
    std::vector<Ref<Component>> waitingToStart;
    std::vector<DoomedObject> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

Books& TheBooks() {
    // Never destroyed: a process that exits without a shutdown must not run components against dead statics.
    static auto* books = new Books;
    return *books;
}

std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    // The demangler allocates with `malloc`, so the result must go to `free`. It returns null on
    // failure, and then the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                               &std::free);
    return readable ? readable.get() : mangled;
}

}  // namespace

Lifecycle::Objects& Lifecycle::Roots() { return TheBooks().roots; }

void Lifecycle::ReportFailure(const Component& component) {
    Log::CurrentException(fmt::format("{} on {}", TypeName(component), component.Object().Path()));
}

void Lifecycle::Call(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (...) {
        ReportFailure(component);
    }
}

void Lifecycle::Propagate(SceneObject& object, bool parentActive, std::vector<Component*>& changed) {
    const bool active = parentActive && object.activeSelf && !object.held;
    // An unchanged object ends the descent, because the objects below it already agree with its
    // state.
    if (active == object.active) return;
    object.active = active;
    for (const auto& component : object.components) changed.push_back(component.get());
    for (const auto& child : object.children) Propagate(*child, active, changed);
}

void Lifecycle::Refresh(const std::vector<SceneObject*>& trees) {
    // Nothing is freed before the end of the frame, so plain pointers outlast the hooks.
    std::vector<Component*> changed;
    for (SceneObject* tree : trees) Propagate(*tree, tree->parent == nullptr || tree->parent->active, changed);
    // Three separate rounds: routines of inactive objects stop before any hook runs, and all
    // components wake before the first is enabled, so `OnEnable` finds its neighbours awake. Hooks
    // may change states again, which is why `Wake` and `Refresh` read them afresh.
    for (Component* component : changed) {
        if (!component->object->active) component->StopAllRoutines();
    }
    for (Component* component : changed) Wake(*component);
    for (Component* component : changed) Refresh(*component);
}

void Lifecycle::Wake(Component& component) {
    if (component.awake || !component.object->active) return;
    // Set before the hook, so that a hook leading back here does not wake the component twice. The
    // component's own switch plays no part: one that is switched off still wakes with its object.
    component.awake = true;
    Call(component, &Component::OnWake);
}

void Lifecycle::Refresh(Component& component) {
    Wake(component);
    // Worked out after waking, since `OnWake` may switch the component or its object off.
    const bool live = component.object->active && component.switchedOn;
    if (live == component.live) return;
    component.live = live;
    if (!live) {
        LeavePasses(component);
        Call(component, &Component::OnDisable);
        return;
    }
    if (component.started) {
        JoinPasses(component);
    } else {
        // It joins the passes only when it starts, so no step or frame hook comes before
        // `OnStart`.
        TheBooks().waitingToStart.emplace_back(component);
    }
    Call(component, &Component::OnEnable);
}

void Lifecycle::JoinPasses(Component& component) {
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        if (!component.takesPart[pass]) continue;
        auto& members = TheBooks().passes[pass];
        // The place is remembered so that leaving needs no search. It must equal the index in the
        // list whenever it is not -1.
        component.placeInPass[pass] = static_cast<std::int32_t>(members.size());
        members.push_back(&component);
    }
}

void Lifecycle::LeavePasses(Component& component) {
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        const std::int32_t place = std::exchange(component.placeInPass[pass], -1);
        // Blanked rather than erased, because erasing would shift the places of others and upset a
        // pass that is under way. The -1 makes leaving a second time do nothing.
        if (place >= 0) TheBooks().passes[pass][place] = nullptr;
    }
}

void Lifecycle::StartWaiting() {
    auto& waiting = TheBooks().waitingToStart;
    // By index: a start may add to the list.
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i].Get();
        // One that is not live is dropped here, and `Refresh` queues it again when it is next
        // enabled.
        if (component == nullptr || component->started || !component->live) continue;
        component->started = true;
        // Joining comes before the hook, so that an `OnStart` which disables its component also
        // takes it out of the passes.
        JoinPasses(*component);
        Call(*component, &Component::OnStart);
    }
    waiting.clear();
}

void Lifecycle::RunPass(Component::Pass pass, void (Component::*hook)()) {
    StartWaiting();
    auto& members = TheBooks().passes[pass];
    // The count is fixed beforehand, so those who join during the pass first run in the next one.
    // The index stays valid if the list is reallocated.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (members[i] != nullptr) Call(*members[i], hook);
    }
    if (std::erase(members, nullptr) == 0) return;
    // Closing gaps shifts those behind them: [A, null, C] becomes [A, C], and C's place must go
    // from 2 to 1 or leaving would blank the wrong entry.
    for (std::size_t i = 0; i < members.size(); ++i) members[i]->placeInPass[pass] = static_cast<std::int32_t>(i);
}

void Lifecycle::RunSteps() { RunPass(Component::kStepPass, &Component::OnStep); }
void Lifecycle::RunFrames() { RunPass(Component::kFramePass, &Component::OnFrame); }
void Lifecycle::RunLateFrames() { RunPass(Component::kLatePass, &Component::OnLateFrame); }

void Lifecycle::Collect(const SceneObject& object, std::vector<Component*>& all) {
    for (const auto& component : object.components) all.push_back(component.get());
    for (const auto& child : object.children) Collect(*child, all);
}

void Lifecycle::AnnounceQuit() {
    std::vector<Component*> all;
    for (const auto& root : Roots()) Collect(*root, all);
    for (Component* component : all) {
        if (component->awake) Call(*component, &Component::OnQuit);
    }
}

void Lifecycle::Doom(SceneObject& object, Seconds delay) {
    // Without a delay the object counts as doomed at once, though it exists until `DestroyDoomed`.
    // A delay of 2 s at game time 10 s falls due at 12 s.
    if (delay <= 0s) object.doomed = true;
    TheBooks().doomedObjects.push_back(
        {object, Clock::GameTime() + std::chrono::round<std::chrono::microseconds>(delay)});
}

void Lifecycle::Doom(Component& component) { TheBooks().doomedComponents.emplace_back(component); }

void Lifecycle::DestroyDoomed() {
    auto& books = TheBooks();
    // One end may bring about another, which then also happens in this frame.
    for (bool again = true; again;) {
        again = false;
        // The list is taken out before the walk, because hooks may doom more components. Those are
        // found in the next round.
        for (const auto& component : std::exchange(books.doomedComponents, {})) {
            if (!component) continue;
            again = true;
            component->SetEnabled(false);
            if (component->awake) Call(*component, &Component::OnDestroy);
            // Done again after the hook, as no pass may keep a pointer to a component about to be
            // freed.
            LeavePasses(*component);
            SceneObject& object = *component->object;
            std::erase(object.moveWatchers, component.Get());
            object.hasMoveWatcher = !object.moveWatchers.empty();
            std::erase_if(object.components,
                          [gone = component.Get()](const auto& owned) { return owned.get() == gone; });
            object.ForgetLookups();
        }
        for (const auto& doomed : std::exchange(books.doomedObjects, {})) {
            if (!doomed.object) continue;
            if (doomed.due > Clock::GameTime()) {
                // Put back without setting `again`, or an object that is not yet due would keep
                // this loop going for ever.
                books.doomedObjects.push_back(doomed);
                continue;
            }
            again = true;
            DestroyNow({doomed.object.Get()});
        }
    }
}

void Lifecycle::DestroyNow(const std::vector<SceneObject*>& trees) {
    // Weak, so that a tree that is already gone when its turn comes is skipped.
    const std::vector<Ref<SceneObject>> refs(trees.begin(), trees.end());
    // Held, so that no hook can make them active again.
    for (SceneObject* tree : trees) tree->doomed = tree->held = true;
    Refresh(trees);

    std::vector<Component*> all;
    // Collected after the disabling, so that components added by those hooks hear of their end
    // too.
    for (const SceneObject* tree : trees) Collect(*tree, all);
    for (Component* component : all) {
        // Only components that woke are told, and clearing the flag first keeps them from being
        // told twice.
        if (std::exchange(component->awake, false)) Call(*component, &Component::OnDestroy);
    }
    for (auto tree = refs.rbegin(); tree != refs.rend(); ++tree) {
        if (*tree) (*tree)->Detach();
    }
}
