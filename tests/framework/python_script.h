#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/process.h"

/// Runs one of this folder's scripts, such as the independent client, in `folder`. Debian's own interpreter, because
/// the scripts' libraries are its packages.
inline std::unique_ptr<Process> PythonScript(const Files::Path& folder, const char* script,
                                             std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), Files::Asset("").parent_path().parent_path() / "tests/framework" / script);
    return std::make_unique<Process>(
        Process::Options{.program = "/usr/bin/python3", .arguments = std::move(arguments), .workingFolder = folder});
}
