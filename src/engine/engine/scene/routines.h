#pragma once

#include "engine/scene/component.h"

struct Component::RunningRoutine {
    Component* owner;  ///< Null once the routine is over.
    Name name;
    Routine routine;
    Routine::Position position{};
    std::chrono::microseconds due{};
    std::uint64_t pausedInFrame = 0;
};

/// Resumes all components' routines. The frame loop's business.
class Routines {
public:
    static void ResumeTimed();
    /// Resumes those that wait for a physics step, or for the end of the frame.
    static void ResumeWaitingFor(Pause::Kind moment);
    /// Frees the routines that have ended.
    static void Sweep();

private:
    friend class Component;
    using Running = Component::RunningRoutine;
    static std::vector<std::shared_ptr<Running>>& All();
    static void Begin(const std::shared_ptr<Running>& running);
    static void Resume(Running& running);
    template <class Predicate>
    static void ResumeIf(Predicate isDue);
};
