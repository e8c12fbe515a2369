/*
 * Types into the chat through the input feed and reads back the lines shown, to check what reaches
 * the soldier, what is trimmed, how long lines stay and what a blocked chat lets through.
 */
#include "player/player_test.h"
#include "support/chat_lines.h"

namespace {

using Chat = PlayedSoldier;
using testing::ElementsAre;
using testing::IsEmpty;

// The first Enter opens the chat and the second sends the text.
void Say(const std::string& text) {
    Tap(Key::Enter);
    InputFeed::Type(text);
    Tap(Key::Enter);
}

TEST_F(Chat, TypedKeysGoToTheChatAndNotToTheSoldier) {
    TakeSoldier();
    ChatManager::singleton->ClearAllMessage();
    const Vector3 place = soldier->Position();
    Tap(Key::Enter);
    Tap(Key::W);
    InputFeed::Type("never mind");
    Tap(Key::Escape);
    EXPECT_LT(Distance(soldier->Position(), place), 0.01f);
    EXPECT_EQ(Store().cursorMenus, 0);

    // Only blanks, U+3000 being the wide ideographic one, so no line may come of it.
    Say(" \u3000 ");
    Say("  hold the gate ");
    EXPECT_THAT(ChatLines(), ElementsAre("Player: hold the gate"));
    Advance(15s);
    EXPECT_THAT(ChatLines(), IsEmpty());
}

TEST_F(Chat, ItKeepsSixLinesAndABlockedChatShowsOnlyAnnouncements) {
    Open();
    ChatManager& chat = *ChatManager::singleton;
    // Seven lines against room for six: "1" has to drop out.
    for (int line = 1; line <= 7; ++line) chat.ShowMessage("A", std::to_string(line));
    StepFrame();
    EXPECT_THAT(ChatLines(), ElementsAre("A: 2", "A: 3", "A: 4", "A: 5", "A: 6", "A: 7"));

    Tap(Key::Escape);
    Press("ExitPanel/Panel/BlockChat");
    chat.ShowMessage("A", "unheard");
    chat.ShowConsoleMessage("Heard", kRed);
    EXPECT_THAT(ChatLines(), ElementsAre("Heard"));
}

}  // namespace
