#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/clock.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

/// A behaviour on a scene object, added with `SceneObject::Add`. `Object()` is usable from `OnWake` on, not in the
/// constructor. An exception ends only the hook, timer or routine that it came from, and is logged.
class Component : public Trackable {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& Object() const { return *object; }
    /// The object's place in the world.
    Vector3 Position() const { return object->Position(); }
    Quaternion Rotation() const { return object->Rotation(); }

    /// The component's own switch. Switching it off stops its frames, but neither its timers nor its routines.
    bool Enabled() const { return switchedOn; }
    void SetEnabled(bool enabled);
    /// Switched on and on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live; }
    /// Takes this component off its object at the end of the frame.
    void Remove();

    // Timers are named by their method, count game time and keep running on an inactive object.
    // Starting one twice stacks; cancelling removes all of that name.

    template <auto Method>
    void After(Seconds delay) {
        StartTimer(&kName<Method>, delay, 0s, Caller(Method));
    }
    template <auto Method>
    void Every(Seconds firstDelay, Seconds period) {
        StartTimer(&kName<Method>, firstDelay, period, Caller(Method));
    }
    /// A timer without a name.
    void After(Seconds delay, std::function<void()> action) { StartTimer(nullptr, delay, 0s, std::move(action)); }
    template <auto Method>
    void Cancel() {
        CancelTimers(&kName<Method>);
    }
    template <auto Method>
    bool IsPending() const {
        return HasTimer(&kName<Method>);
    }
    void CancelAllTimers();

    // A routine runs up to its first wait inside `Run`, and ends when its object is deactivated. On an inactive
    // object it does not start. One that is stopped from inside itself goes on up to its next wait.

    template <auto Method, class... Args>
    void Run(Args&&... args) {
        StartRoutine(&kName<Method>, (Self(Method).*Method)(std::forward<Args>(args)...));
    }
    /// A routine without a name.
    void Run(Routine routine) { StartRoutine(nullptr, std::move(routine)); }
    template <auto Method>
    void Stop() {
        StopRoutines(&kName<Method>);
    }
    template <auto Method>
    bool IsRunning() const {
        return HasRoutine(&kName<Method>);
    }
    void StopAllRoutines();

    // The hooks, in the order of a life. Only the engine calls them; override them as private.

    /// Once, inside the call that first makes the object active, also when the component is switched off.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, after the creator has returned, before the next timer pass or the component's first frame.
    virtual void OnStart() {}
    /// Before each physics step.
    virtual void OnStep() {}
    virtual void OnFrame() {}
    /// After all frames, timers, routines, navigation and animation.
    virtual void OnLateFrame() {}
    /// While live: the world transform has changed for the first time since it was last read. Only note it down.
    virtual void OnMoved() {}
    /// On every component that has woken, before the process's objects are destroyed.
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    /// On every component that has woken. References to it still hold.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class Timers;
    friend class Routines;
    struct Timer;
    struct RunningRoutine;

    /// Its address is the name of a timer or routine.
    template <auto Method>
    static inline char kName = 0;
    using Name = const char*;

    template <class Member, class Class>
    Class& Self(Member Class::*) {
        return static_cast<Class&>(*this);
    }
    template <class Method>
    std::function<void()> Caller(Method method) {
        return [self = &Self(method), method] { (self->*method)(); };
    }

    void StartTimer(Name name, Seconds delay, Seconds period, std::function<void()> action);
    void CancelTimers(Name name);
    bool HasTimer(Name name) const;
    void StartRoutine(Name name, Routine routine);
    void StopRoutines(Name name);
    bool HasRoutine(Name name) const;

    enum Pass { kStepPass, kFramePass, kLatePass, kPassCount };

    /// A timer's name beside it, so that asking for one by name reads this list alone.
    struct StartedTimer {
        Name name;
        std::shared_ptr<Timer> timer;
    };

    SceneObject* object = nullptr;
    std::vector<StartedTimer> timers;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::int32_t placeInPass[kPassCount] = {-1, -1, -1};
    bool takesPart[kPassCount] = {};
    bool switchedOn = true;
    bool awake = false;
    bool live = false;
    bool started = false;
};
