/*
 * Starts the components' coroutines, which run at once up to their first pause, and resumes them
 * when that pause is over. Each entry is shared by the global list and its component. A null owner
 * marks it as over, whether it finished or was stopped. Its coroutine is kept until `Sweep`, so a
 * routine can stop itself while it runs.
 */
#include "engine/scene/routines.h"

#include <algorithm>

#include "engine/scene/lifecycle.h"

std::vector<std::shared_ptr<Routines::Running>>& Routines::All() {
    static auto* all = new std::vector<std::shared_ptr<Running>>;  // Never destroyed, like the objects they run on.
    return *all;
}

void Routines::Begin(const std::shared_ptr<Running>& running) {
    // Must come before the first resume, because the first `co_await` of a pause writes through
    // this pointer.
    running->routine.handle.promise().position = &running->position;
    running->position.innermost = running->routine.handle;
    All().push_back(running);
    Resume(*running);
}

void Routines::Resume(Running& running) {
    // Taken before resuming, since the routine may stop itself and so blank `running.owner`.
    Component& owner = *running.owner;
    running.position.innermost.resume();
    const auto handle = running.routine.handle;
    // The outermost routine is asked, because an inner one that ends continues its caller within
    // the same resume. After a wait of 0.5 s from game time 3 s, the entry is due at 3.5 s.
    if (!handle.done()) {
        const Pause pause = running.position.pause;
        const auto now = pause.kind == Pause::Kind::RealTime ? Clock::RealTime() : Clock::GameTime();
        running.due = now + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(pause.length));
        running.pausedInFrame = Clock::Frame();
        return;
    }
    running.owner = nullptr;
    std::erase_if(owner.routines, [&](const auto& other) { return other.get() == &running; });
    try {
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    } catch (...) {
        Lifecycle::ReportFailure(owner);
    }
}

template <class Predicate>
void Routines::ResumeIf(Predicate isDue) {
    auto& all = All();
    // Routines begun during the loop have already run to their first pause, so the fixed count
    // leaves them out.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        Running& running = *all[i];
        if (running.owner != nullptr && isDue(running)) Resume(running);
    }
}

void Routines::ResumeTimed() {
    ResumeIf([](const Running& running) {
        // Without this a zero wait begun earlier in the frame would be over in the same frame.
        if (running.pausedInFrame == Clock::Frame()) return false;
        const auto kind = running.position.pause.kind;
        return (kind == Pause::Kind::GameTime && running.due <= Clock::GameTime()) ||
               (kind == Pause::Kind::RealTime && running.due <= Clock::RealTime());
    });
}

void Routines::ResumeWaitingFor(Pause::Kind moment) {
    ResumeIf([moment](const Running& running) { return running.position.pause.kind == moment; });
}

void Routines::Sweep() {
    // Freed only after the list is whole again: a routine's locals may start another as they go.
    std::vector<std::shared_ptr<Running>> ended;
    for (auto& running : All()) {
        if (running->owner == nullptr) ended.push_back(std::move(running));
    }
    std::erase(All(), nullptr);
}

void Component::StartRoutine(Name name, Routine routine) {
    // The coroutine starts suspended, so on an inactive object it is discarded without running any
    // of its body.
    if (!object->IsActive()) return;
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{this, name, std::move(routine)});
    // Listed before it first runs, so that its own body can find or stop it by name.
    routines.push_back(running);
    Routines::Begin(running);
}

void Component::StopRoutines(Name name) {
    std::erase_if(routines, [name](const auto& running) {
        if (running->name == name) running->owner = nullptr;
        return running->owner == nullptr;
    });
}

void Component::StopAllRoutines() {
    for (const auto& running : routines) running->owner = nullptr;
    routines.clear();
}

bool Component::HasRoutine(Name name) const {
    return std::ranges::any_of(routines, [name](const auto& running) { return running->name == name; });
}
