/*
 * Keeps one minute for each source that wrote lately and one for the whole process. `Admit` first
 * closes what has ended, then charges the line to its source and after that to the process.
 */
#include "engine/platform/log_cap.h"

#include <fmt/format.h>

bool LogCap::Admit(const std::string& source, double now, std::vector<std::string>& counts) {
    Close(now, counts);
    auto [entry, isNew] = sources.try_emplace(source, Minute{.start = now});
    if (isNew) starts.push_back(source);
    auto& minute = entry->second;
    if (minute.written >= sizes.linesPerSource) {
        // With 10 lines per source, the eleventh raises `leftOut` to 1 and counts the source once;
        // the twelfth raises only `leftOut`.
        if (minute.leftOut++ == 0) ++sourcesLeftOut;
        return false;
    }
    ++minute.written;
    return TakeFromProcess(1);
}

void LogCap::Close(double now, std::vector<std::string>& counts) {
    if (now >= process.start + kMinute) {
        if (process.leftOut > 0)
            counts.push_back(fmt::format("{} more lines about many sources were not logged", process.leftOut));
        process = {.start = now};
    }
    while (!starts.empty()) {
        const auto found = sources.find(starts.front());
        // Starts never decrease along the queue while the clock does not go back, so the first
        // unfinished minute ends the search.
        if (now < found->second.start + kMinute) break;
        const auto leftOut = found->second.leftOut;
        const auto source = std::move(starts.front());
        sources.erase(found);
        starts.pop_front();
        if (leftOut == 0) continue;
        --sourcesLeftOut;
        // The count line itself costs one line. If refused, a source's 25 lines add 25 to the
        // process's sum, not 1.
        if (TakeFromProcess(leftOut))
            counts.push_back(fmt::format("{} more lines about {} were not logged", leftOut, source));
    }
}

bool LogCap::TakeFromProcess(int lines) {
    if (process.written < sizes.linesPerMinute) {
        ++process.written;
        return true;
    }
    process.leftOut += lines;
    return false;
}
