#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/scene/component.h"
#include "framework/core/lattice.h"

class Label;

namespace Lattice {

struct LogEntry {
    std::chrono::system_clock::time_point DateTime;
    std::string Message;
    Log::Level Type;
};

/// Shows the process's log in a window, which a key hides and shows. It listens while it is enabled.
class GUIConsole : public Component {
public:
    void Clear();

    /// Another object than this one, which must stay active to hear the key.
    Ref<SceneObject> Window;
    Ref<Label> TitleText;
    /// Reads markup, and lies in a scroll view.
    Ref<Label> EntriesText;

    std::string Title = "Console";
    bool Show = true;
    bool ShowDateTime = true;
    /// Keeps the view at the end.
    bool ShowLatest = true;
    /// Shows a run of equal messages once, with its length.
    bool CollapseDuplicates = false;
    Key toggleKey = Key::Escape;
    std::size_t MaxLogEntries = 1000;

private:
    void OnEnable() override;
    void OnDisable() override { listener.reset(); }
    void OnFrame() override;
    std::string FormatEntries();

    std::mutex lock;
    std::deque<LogEntry> entries;
    std::optional<Log::Listener> listener;
};

}  // namespace Lattice
