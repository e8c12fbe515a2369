#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/process.h"
#include "engine/scene/clock.h"

/// The shipped program, running in real time as a child. Its output is shown when the test has failed, and a
/// sanitizer's report in it fails the test.
class Program {
public:
    struct Options {
        Files::Path folder;  ///< Its working and data folder; made if missing.
        std::vector<std::string> arguments;
        std::string settings;  ///< Overrides, in the settings file's form.
        std::map<std::string, std::string> environment;
    };

    explicit Program(const Options& options);
    ~Program();

    /// All that it has written to either stream, its children included.
    std::string Output() const;
    /// Both step this process's frames meanwhile, and give up at the deadline.
    [[nodiscard]] bool WaitForOutput(std::string_view text, Seconds deadline = 60s) const;
    std::optional<int> WaitForExit(Seconds deadline = 60s);

    Process& Child() { return *child; }

private:
    Files::Path outputFile;
    std::unique_ptr<Process> child;
};
