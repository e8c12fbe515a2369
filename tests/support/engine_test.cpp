/*
 * Gives each test a scratch folder, default settings and a fixed random seed, and turns the
 * engine's log into test results. `Hear` matches errors by substring against what the test
 * announced: an unannounced error fails at once, a missing one in the destructor.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/settings.h"
#include "engine/scene/frame_loop.h"

namespace {

Files::Path MakeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "cordon-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("No temporary folder can be made");
    return pattern;
}

}  // namespace

EngineTest::EngineTest()
    : folder(MakeFolder()), listener([this](Log::Level level, std::string_view message) { Hear(level, message); }) {
    // The environment must be set before `Settings::Load` for the load to see it.
    setenv("CORDON_DATA_DIR", folder.c_str(), 1);
    setenv("CORDON_SETTINGS", "/dev/null", 1);
    Settings::Load();
    Random::Seed(1);
    InputFeed::Reset();
}

void EngineTest::TearDown() { FrameLoop::Shutdown(); }

EngineTest::~EngineTest() {
    // Needed again for a derived constructor that throws, as `TearDown` does not run then. It
    // precedes the check so that errors logged while shutting down still count.
    FrameLoop::Shutdown();
    for (const Expectation& expectation : expectations) {
        EXPECT_TRUE(expectation.met) << "No error was logged that contains: " << expectation.text;
    }
    std::error_code ignored;
    remove_all(folder, ignored);
}

void EngineTest::ExpectError(std::string text) { expectations.push_back({std::move(text), false}); }

// Starts out as met, so its absence is no failure.
void EngineTest::AllowError(std::string text) { expectations.push_back({std::move(text), true}); }

bool EngineTest::Logged(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

void EngineTest::Hear(Log::Level level, std::string_view message) {
    lines.emplace_back(message);
    if (level != Log::Level::Error) return;
    bool expected = false;
    // No early exit: one message can meet several expectations.
    for (Expectation& expectation : expectations) {
        if (message.find(expectation.text) != message.npos) expected = expectation.met = true;
    }
    constexpr int kMostReports = 5;  // An error in every frame would bury the test's own output.
    if (!expected && ++unexpectedErrors <= kMostReports) ADD_FAILURE() << "Unexpected error: " << message;
}
