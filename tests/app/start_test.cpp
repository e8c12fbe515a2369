/*
 * Starts the program as a separate process and judges it from outside, by its exit code and its
 * output. Bad input and a missing display must end it with 1 and a helpful message, a termination
 * signal with 0.
 */
#include "support/engine_test.h"
#include "support/program.h"

using testing::HasSubstr;

namespace {

using StartTest = EngineTest;

TEST_F(StartTest, BadInputGivesOneClearLineAndAFailingExit) {
    const struct {
        std::vector<std::string> arguments;
        std::string settings, complaint;
    } cases[] = {
        {{"-scene", "Nowhere"}, "", "no scene named \"Nowhere\""},
        {{"-scene", "Empty"}, "\n[game]\nversoin = '2'", "cordon.toml:3: versoin: unknown key"},
        {{"-scene", "Empty"}, "game.version = 2", "cordon.toml:1: version: expected a text"},
        {{"-scene", "Empty"}, "platform.kind = 'toaster'", "cordon.toml:1: kind: expected one of"},
        {{"-scene", "Empty"}, "[game", "cordon.toml:1: "},
        {{"-nexaStartMaster", "-nexaMasterPort", "abc"}, "", "-nexaMasterPort needs a whole number"},
    };
    for (auto [arguments, settings, complaint] : cases) {
        // Run without a window, so that a machine with no display does not fail with that
        // complaint instead of the expected one.
        arguments.insert(arguments.begin(), {"-batchmode", "-nographics"});
        Program program({.folder = folder, .arguments = arguments, .settings = settings});
        EXPECT_EQ(program.WaitForExit(), 1) << complaint;
        EXPECT_THAT(program.Output(), HasSubstr(complaint));
        // One newline means that nothing else is printed, before or after the complaint.
        EXPECT_EQ(std::ranges::count(program.Output(), '\n'), 1) << program.Output();
    }
}

TEST_F(StartTest, WithoutADisplayItSaysHowToRunWithoutAWindow) {
    // With the driver fixed to x11 and both display variables empty, SDL cannot open a window even
    // on a desktop machine.
    Program program({.folder = folder,
                     .arguments = {"-scene", "Empty"},
                     .environment = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "x11"}}});
    EXPECT_EQ(program.WaitForExit(), 1);
    EXPECT_THAT(program.Output(), HasSubstr("To run without a window, pass -batchmode -nographics."));
}

TEST_F(StartTest, TerminationSignalIsAnOrdinaryQuit) {
    Program program({.folder = folder, .arguments = {"-batchmode", "-nographics", "-scene", "Empty"}});
    // The output shows that the program is up. A signal sent too early could meet the system's
    // default action and kill the process, which is not an exit with 0.
    ASSERT_TRUE(program.WaitForOutput("Cordon"));
    program.Child().Terminate();
    EXPECT_EQ(program.WaitForExit(), 0);
}

}  // namespace
