#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "support/stepping.h"

/// An empty, windowless world on the hand-driven clock, with a data folder of its own, the default settings and a
/// seeded random source. The test fails on any logged error that it did not expect.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    /// Destroys all objects while the derived fixture's members still exist. An override must call it.
    void TearDown() override;
    ~EngineTest() override;

    /// Errors containing `text` are expected from now on, and at least one must come.
    void ExpectError(std::string text);
    /// Errors containing `text` may come.
    void AllowError(std::string text);
    /// Whether any line so far, of any level, contained `text`.
    bool Logged(std::string_view text) const;

    /// This test's own folder, which is also the player's data folder. It is removed afterwards.
    const Files::Path folder;

private:
    struct Expectation {
        std::string text;
        bool met;
    };
    void Hear(Log::Level level, std::string_view message);

    std::vector<Expectation> expectations;
    std::vector<std::string> lines;
    int unexpectedErrors = 0;
    Log::Listener listener;
};
