#include "support/engine_test.h"
#include "support/program.h"

using testing::HasSubstr;

namespace {

using StartTest = EngineTest;

TEST_F(StartTest, BadInputGivesOneClearLineAndAFailingExit) {
    const struct {
        std::string scene, settings, complaint;
    } cases[] = {
        {"Nowhere", "", "no scene named \"Nowhere\""},
        {"Empty", "\n[game]\nversoin = '2'", "cordon.toml:3: versoin: unknown key"},
        {"Empty", "game.version = 2", "cordon.toml:1: version: expected a text"},
        {"Empty", "platform.kind = 'toaster'", "cordon.toml:1: kind: expected one of"},
        {"Empty", "[game", "cordon.toml:1: "},
    };
    for (const auto& [scene, settings, complaint] : cases) {
        Program program(
            {.folder = folder, .arguments = {"-batchmode", "-nographics", "-scene", scene}, .settings = settings});
        EXPECT_EQ(program.WaitForExit(), 1) << complaint;
        EXPECT_THAT(program.Output(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(program.Output(), '\n'), 1) << program.Output();
    }
}

TEST_F(StartTest, TerminationSignalIsAnOrdinaryQuit) {
    Program program({.folder = folder, .arguments = {"-batchmode", "-nographics", "-scene", "Empty"}});
    ASSERT_TRUE(program.WaitForOutput("Cordon"));
    program.Child().Terminate();
    EXPECT_EQ(program.WaitForExit(), 0);
}

}  // namespace
