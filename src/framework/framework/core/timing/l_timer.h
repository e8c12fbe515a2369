#pragma once

#include <mutex>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "framework/core/lattice.h"

namespace Lattice::Networking {

/// The framework's sense of time: a tick each second of game time, delayed callbacks, and a way onto the main thread.
/// It is made on first use and survives scene loads.
class LTimer : public Component {
public:
    using DoneHandler = std::function<void(bool isSuccessful)>;

    static LTimer& Instance();

    /// Never calls back before the next frame.
    static void AfterSeconds(Seconds time, std::function<void()> callback);
    /// Tests the condition now and then every frame; `done` learns whether it held in time.
    static void WaitUntil(std::function<bool()> condition, DoneHandler done, Seconds timeout);
    /// For any thread, once the timer exists. An action queued by another action waits for the next frame.
    static void ExecuteOnMainThread(std::function<void()> action);

    static inline std::int64_t CurrentTick = 0;
    Event<std::int64_t> OnTick;
    Event<> ApplicationQuit;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    static void WaitWhile(std::function<bool()> condition, DoneHandler done, Seconds timeout);

private:
    void OnWake() override;
    void OnFrame() override;
    void OnQuit() override;
    void Tick();

    static inline Ref<LTimer> instance;
    static inline std::mutex mainThreadLock;
    static inline std::vector<std::function<void()>> mainThreadActions;
};

}  // namespace Lattice::Networking
