#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

/// What others may make the process write, so that no number of them can fill the disk. Each source, such as the
/// address of a peer, has its first lines of a minute written, and the rest of that minute counted in one line at its
/// end. All sources together have a bound on their lines of a minute, their count lines included, and what goes past it
/// is counted in one more line at the end of that minute. Times are seconds on any steady clock.
class LogCap {
public:
    struct Sizes {
        int linesPerSource = 10;
        int linesPerMinute = 300;
    };
    static constexpr double kMinute = 60;

    /// Whether a line on behalf of `source` at `now` is written. Adds the count lines that are due to `counts`.
    bool Admit(const std::string& source, double now, std::vector<std::string>& counts);
    /// Adds the count lines of the minutes that have ended by `now`.
    void Close(double now, std::vector<std::string>& counts);
    /// Whether some line was left out and not yet counted.
    bool HasLeftOut() const { return sourcesLeftOut > 0 || process.leftOut > 0; }

    Sizes sizes;

private:
    struct Minute {
        double start = 0;
        int written = 0;
        int leftOut = 0;
    };

    /// Takes a line of the process's bound; `lines` is what it stands for, and is counted when it is left out.
    bool TakeFromProcess(int lines);

    std::unordered_map<std::string, Minute> sources;
    /// The sources in the order of their minutes' starts, which is the order in which they end.
    std::deque<std::string> starts;
    Minute process{.start = -kMinute};
    int sourcesLeftOut = 0;
};
