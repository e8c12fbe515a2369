/*
 * Collects log lines in a list of limited length and shows them as coloured markup. The listener,
 * present only while the component is enabled, adds lines. Each frame reads the key and, if the
 * window is shown, builds the whole text anew. One lock guards the list, as lines may be logged
 * from other threads.
 */
#include "framework/core/logging/gui_console.h"

#include <fmt/chrono.h>

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace Lattice {
namespace {

const char* ColorOf(Log::Level type) {
    return type == Log::Level::Error ? "FF0000" : type == Log::Level::Warning ? "FFEB04" : "FFFFFF";
}

std::string TimeOfDay(std::chrono::system_clock::time_point time) {
    // The remainder keeps only the part below a second: 12345 ms leaves 345.
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()) % 1s;
    return fmt::format("{:%H:%M:%S}.{:03}", fmt::localtime(std::chrono::system_clock::to_time_t(time)),
                       milliseconds.count());
}

}  // namespace

void GUIConsole::OnEnable() {
    Window->SetActive(Show);
    TitleText->text = fmt::format("{}  (Hit '{}' to hide/show)", Title, Input::KeyLabel(toggleKey));
    listener.emplace([this](Log::Level type, std::string_view message) {
        const std::scoped_lock guard(lock);
        entries.push_back({std::chrono::system_clock::now(), std::string(message), type});
        if (entries.size() > MaxLogEntries) entries.pop_front();
    });
}

void GUIConsole::Clear() {
    const std::scoped_lock guard(lock);
    entries.clear();
}

void GUIConsole::OnFrame() {
    if (Input::Pressed(toggleKey)) Show = !Show;
    // Set in every frame because `Show` is public and may be changed without the key.
    Window->SetActive(Show);
    if (!Show) return;
    EntriesText->text = FormatEntries();
    if (ShowLatest) EntriesText->Object().GetInParent<ScrollView>()->ScrollTo(std::numeric_limits<float>::max());
}

std::string GUIConsole::FormatEntries() {
    const std::scoped_lock guard(lock);
    std::string text;
    // Each pass handles one run, from `first` up to `next`. Without collapsing, every entry counts
    // as another, so each run has length 1. With it, the messages A, A, B give A with "(2)" and
    // then B. Levels are not compared: a run takes its time and colour from its first entry.
    for (auto first = entries.begin(); first != entries.end();) {
        const auto isAnother = [&](const LogEntry& entry) {
            return !CollapseDuplicates || entry.Message != first->Message;
        };
        const auto next = std::find_if(first + 1, entries.end(), isAnother);
        auto prefix = ShowDateTime ? TimeOfDay(first->DateTime) : "";
        if (next - first > 1) prefix += fmt::format("{}({})", prefix.empty() ? "" : " ", next - first);
        text += fmt::format("<color=#{}>{}{}{}</color>\n", ColorOf(first->Type), prefix, prefix.empty() ? "" : ": ",
                            Label::Escape(first->Message));
        first = next;
    }
    return text;
}

}  // namespace Lattice
