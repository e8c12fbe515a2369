/*
 * Checks that both sides reach the title screen when the host leaves, and that only the client is
 * told of a lost connection.
 */
#include "frontend/start_menu.h"
#include "player/player_test.h"

namespace {

using Leaving = HostedMatch;

bool AtTitle() { return static_cast<bool>(StartMenu::startMenuScript); }
bool IsToldOfLoss() { return StartMenu::startMenuScript->disconnectedWin->IsActive(); }

TEST_F(Leaving, WhenTheHostLeavesOnlyTheClientIsTold) {
    Host({.clients = 1, .quiet = true});
    Join(0);
    Tap(Key::Escape);
    Press("ExitPanel/Panel/Row/Leave");
    ASSERT_TRUE(AdvanceUntil([&] { return AtTitle() && Client(0).Run(&AtTitle); }, 5s));
    // Gives a mistaken notice time to appear on the host.
    Advance(0.2s);
    EXPECT_FALSE(IsToldOfLoss());
    EXPECT_TRUE(Client(0).Run(&IsToldOfLoss));
}

}  // namespace
