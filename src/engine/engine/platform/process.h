#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"

/// A child process. It never outlives this object, nor the thread that started it.
class Process {
public:
    struct Options {
        Files::Path program;  ///< Looked for on the PATH when it has no slash.
        std::vector<std::string> arguments;
        std::map<std::string, std::string> environment;  ///< On top of the inherited one.
        Files::Path workingFolder;                       ///< Inherited when empty.
        Files::Path output;                              ///< A file that both streams append to; inherited when empty.
    };

    /// No shell is involved. Throws `std::system_error` when the program cannot be started.
    explicit Process(const Options& options);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    /// Kills a child that still runs, and waits for it.
    ~Process();

    int Id() const { return id; }
    /// Nothing while the child runs; 128 plus the signal's number when one ended it. Does not block.
    std::optional<int> ExitCode();
    /// Blocks until the child has ended.
    int Wait();
    /// Asks the child to quit (SIGTERM).
    void Terminate();
    /// SIGKILL.
    void Kill();

private:
    void Reap(int waitFlags);
    void Signal(int number);

    int id = -1;
    std::optional<int> exitCode;
};
