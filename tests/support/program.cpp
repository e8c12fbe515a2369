#include "support/program.h"

#include <gtest/gtest.h>

#include <iostream>

#include "support/stepping.h"

Program::Program(const Options& options) : outputFile(options.folder / "output.log") {
    create_directories(options.folder);
    remove(outputFile);
    const Files::Path settingsFile = options.folder / "cordon.toml";
    Files::Replace(settingsFile, options.settings);
    auto environment = options.environment;
    environment.emplace("CORDON_DATA_DIR", options.folder);
    environment.emplace("CORDON_SETTINGS", settingsFile);
    // Tests lie one folder below the program, tools beside it.
    const Files::Path here = Files::Executable().parent_path();
    child = std::make_unique<Process>(Process::Options{
        .program = (exists(here / "cordon") ? here : here.parent_path()) / "cordon",
        .arguments = options.arguments,
        .environment = environment,
        .workingFolder = options.folder,
        .output = outputFile,
    });
}

Program::~Program() {
    // Under the sanitizers a report from the program, or from a game server that it started, fails the test, even
    // when the program went on as if nothing had happened.
    const std::string output = Output();
    for (const std::string_view report :
         {"ThreadSanitizer:", "AddressSanitizer:", "LeakSanitizer:", "runtime error:"}) {
        if (output.find(report) != std::string::npos) ADD_FAILURE() << "The program reported a fault: " << report;
    }
    if (testing::Test::HasFailure()) std::cerr << "---- " << outputFile.string() << '\n' << output;
}

std::string Program::Output() const { return Files::Read(outputFile).value_or(""); }

bool Program::WaitForOutput(std::string_view text, Seconds deadline) const {
    return WaitFor([&] { return Output().find(text) != std::string::npos; }, deadline);
}

std::optional<int> Program::WaitForExit(Seconds deadline) {
    return WaitFor([&] { return child->ExitCode().has_value(); }, deadline) ? child->ExitCode() : std::nullopt;
}
