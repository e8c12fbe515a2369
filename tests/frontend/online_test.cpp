/*
 * Exercises the online windows of the title scene: version check, dialogs, games list, log-in,
 * chat and regions. The tests on Title do without a master and mostly feed the windows by hand,
 * while those on TitleOnline run against a service started for each test. Replies from that
 * service arrive at no fixed frame, so those tests poll with WaitFor instead of checking at once.
 * An OnlineGuest plays the second player, who sees from outside what the master knows. Errors that
 * a step will log are announced before that step.
 */
#include <csignal>

#include "engine/platform/ping.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/core/nexa.h"
#include "framework/core/nexa_dict_keys.h"
#include "frontend/languages.h"
#include "frontend/online/chat/chat_ui.h"
#include "frontend/online/create_game_progress_ui.h"
#include "frontend/online/games_list_ui.h"
#include "frontend/online/multiplayer_connect.h"
#include "frontend/online/regions.h"
#include "frontend/online_test.h"
#include "support/online_service.h"
#include "support/ports.h"

namespace {

using namespace Lattice;

TEST(Versions, AreComparedPartByPart) {
    const auto says = [](const char* own, const char* server) {
        return MultiplayerConnect::VersionMessage(own, server);
    };
    // The first part that differs decides, so 1.0.9 is older than 1.1.0 although its last number
    // is greater.
    EXPECT_EQ(says("1.0.9", "1.1.0"), "Please update your game");
    EXPECT_EQ(says("1.2.10", "1.3.0"), "Please update your game");
    // Parts compare as numbers: 10 is greater than 9, though as text "10" would sort before "9". A
    // server older than the game is reported as being in maintenance.
    EXPECT_THAT(says("1.10.0", "1.9.9"), testing::StartsWith("Server in maintenance"));
    // An answer that is no version, or an empty one, gives the general error and no advice to
    // update.
    EXPECT_EQ(says("1.0.0", "Version check error"), "Internal Server Error");
    EXPECT_EQ(says("1.0.0", ""), "Internal Server Error");
}

TEST_F(Title, DialogsQueueAndOneWithoutAMessageIsPassedOver) {
    Visit();
    std::vector<std::string> entered;
    const auto prompt =
        DialogBoxData::CreateTextInput("Password?", [&](const std::string& text) { entered.push_back(text); });
    // The dialog without a message must not hold up the queue: after "First" the prompt comes up
    // twice, once to be cancelled and once to be filled in.
    for (const auto& dialog : {DialogBoxData::CreateInfo("First"), DialogBoxData(), prompt, prompt})
        Nexa::ShowDialog(dialog);

    EXPECT_EQ(TakeDialog(), "First");
    ClickOn("Dialogs/Dialog/Panel/Buttons/Left");
    // Typed without clicking the field first, so the prompt has to take the focus as it opens. The
    // cancelled prompt leaves no entry, hence the single "raven".
    InputFeed::Type("raven");
    TapKey(Key::Enter);
    EXPECT_THAT(entered, testing::ElementsAre("raven"));
    EXPECT_FALSE(Shows("Dialogs/Dialog"));
}

TEST_F(Title, TheLoadingIndicatorStaysUntilTheLastOperationHasFinished) {
    Visit();
    const auto first = Nexa::ShowLoading("One");
    // An empty text falls back to "Loading...". This is what shows once the first operation has
    // finished and the second still runs.
    const auto second = Nexa::ShowLoading("");
    first->Finish();
    EXPECT_EQ(WidgetAt("Dialogs/Busy/Lines").Object().GetInChildren<Label>()->text, "Loading...");
    second->Finish();
    EXPECT_FALSE(Shows("Dialogs/Busy"));
}

TEST_F(Title, ARefreshedListKeepsNoOldSelectionOrMode) {
    Visit();
    // The connecting component is switched off and the list opened by hand, so the test needs no
    // master.
    Scene::FindComponent<MultiplayerConnect>()->SetEnabled(false);
    WidgetAt(kGames).Object().SetActive(true);
    auto& list = WidgetAt(kGames).Get<GamesListUi>();
    const GameInfoPacket survival{.MaxPlayers = 10, .OnlinePlayers = 3, .Properties = {{NexaDictKeys::GameMode, "1"}}};
    list.Setup({survival, survival});
    // This reference is read again after the second Setup, so the list has to reuse its first row
    // and not build a new one.
    const GamesListUiItem& first = *list.LayoutGroup->Child(0).Get<GamesListUiItem>();
    EXPECT_EQ(first.Mode->text + " " + first.Online->text, "Survival 3/10");
    ClickOn(list.LayoutGroup->Child(1));
    EXPECT_TRUE(list.GameJoinButton->interactable);

    // The same row must lose its old values: no maximum gives "3" without a slash, mode "4" has no
    // name and leaves the text empty, and the missing map reads "Unknown". Joined, that is
    // "3Unknown".
    list.Setup({{.OnlinePlayers = 3, .Properties = {{NexaDictKeys::GameMode, "4"}}}});
    EXPECT_FALSE(list.GetSelectedItem() || list.GameJoinButton->interactable);
    EXPECT_EQ(first.Mode->text + first.Online->text + first.MapName->text, "3Unknown");
}

TEST_F(Title, AnAbortIsReportedOnceAndARoomIdMustBeANumber) {
    Visit();
    auto& progress = WidgetAt(kGames).Get<CreateGameProgressUi>();
    // The request is built by hand with id 1, so its status can be raised at will without a
    // spawner behind it.
    const auto request =
        std::make_shared<SpawnRequestController>(Nexa::Client().Spawners, 1, Nexa::Connection(), StringDictionary());
    progress.Display(request);
    ExpectError("didn't include room id");
    // A room id that is not a number is logged as an error but opens no dialog, as the next dialog
    // taken is the one about the abort.
    progress.OnFinalizationDataRetrieved({{NexaDictKeys::RoomId, "seven"}});

    ExpectError("Game creation aborted");
    // A single abort can pass through several of these statuses. Only the first may open a dialog;
    // a second would be waiting in the queue and show up in the check below.
    for (const auto status : {SpawnStatus::Aborting, SpawnStatus::Aborted, SpawnStatus::Killed})
        request->StatusChanged.Raise(status);
    EXPECT_EQ(TakeDialog(), "Game creation aborted");
    EXPECT_FALSE(Shows("Dialogs/Dialog") || progress.Object().ActiveSelf());
}

TEST_F(Title, TheLogInWindowsStayPutAsTheirErrorsGrow) {
    Visit();
    for (const std::string window : {"Login", "Register"}) {
        WidgetAt(kAccounts + window).Object().SetActive(true);
        const std::string submit = kAccounts + window + "/Panel/Submit";
        // Measured before the empty form is submitted. The error text then appears in the panel,
        // and the button must not move from under the pointer.
        const Rect before = WidgetAt(submit).Get<Widget>().ScreenRect();
        ClickOn(submit);
        EXPECT_TRUE(WidgetAt(kAccounts + window + "/Panel/Error").Object().IsActive()) << window;
        EXPECT_EQ(WidgetAt(submit).Get<Widget>().ScreenRect(), before) << window;
        WidgetAt(kAccounts + window).Object().SetActive(false);
    }
}

TEST_F(Title, ConnectingToNoMasterCanBeCancelled) {
    // Nobody listens on the free port, so the attempt may fail and log this before the test gets
    // to cancel it.
    AllowError("Could not connect");
    Settings::Override(fmt::format("master.port = {}", FreePort()));
    Visit();
    ClickOn("MainButtons/Choices/Multiplayer");
    ASSERT_TRUE(WaitFor([] { return Nexa::Connection().IsConnecting(); }));
    Answer("Panels/Online/Connecting");
    // The click is the check that the main buttons can be reached again after cancelling.
    ClickOn("MainButtons/Tabs/Play");
}

/// The title scene against the shipped master and spawner.
class TitleOnline : public Title {
protected:
    // Members are constructed before this body runs, so the service already exists when its
    // settings are asked for.
    TitleOnline() { Settings::Override(service.Settings()); }

    // Looks the labels up again at each poll, as lines are added and dropped meanwhile. The whole
    // text must match, and an equal line from earlier satisfies it too.
    static bool ChatShows(const std::string& text) {
        return WaitFor([&] {
            const auto lines = WidgetAt(kGames).Get<ChatUi>().MessagesList->GetAllInChildren<Label>();
            return std::ranges::any_of(lines, [&](auto line) { return line->text == text; });
        });
    }

    // The folder belongs to the base class, which is constructed first, so it can be used here.
    OnlineService service{folder / "service"};
};

TEST_F(TitleOnline, APlayerCreatesAGameAndEntersIt) {
    Visit();
    OpenGamesList();
    ClickOn(kGames + "/Panel/Header/Back");
    // Kept as a copy to compare after the list is reopened: going back and returning must not log
    // the player in as a new guest.
    const std::string name = Nexa::Client().Auth.AccountInfo->Username;
    OpenGamesList();
    EXPECT_EQ(Nexa::Client().Auth.AccountInfo->Username, name);

    ClickOn(kActions + "Create");
    const ui::Node form = WidgetAt(kGames + "/CreateRoom/Panel");
    const auto field = [&](const char* fieldName) { return ui::Node(*form.Object().FindDescendant(fieldName)); };
    // Blanks around the name do not count: six characters are typed, but the two that remain are
    // below the minimum of 3. The later " Night shift " is listed without its blanks.
    TypeInto(field("RoomName"), "  ab  ");
    ClickOn(form["Buttons/Create"]);
    EXPECT_EQ(TakeDialog(), "Invalid length of game name, should be between 3 and 14");
    TypeInto(field("RoomName"), " Night shift ");
    Choose(field("Mode"), 1);
    ClickOn(form["Buttons/Create"]);

    ASSERT_TRUE(WaitFor([] { return Scene::CurrentName() == "Isolated"; }));
    OnlineGuest watcher(service);
    // The scene can be up before the master has counted the player, so the count is polled.
    ASSERT_TRUE(WaitFor([&] { return watcher.FindGames().at(0).OnlinePlayers == 1; }));
    EXPECT_EQ(watcher.FindGames()[0].Name, "Night shift");
    // The number of players was never touched in the form, so 6 is what it offers for the chosen
    // mode.
    EXPECT_EQ(watcher.FindGames()[0].MaxPlayers, 6);
}

TEST_F(TitleOnline, APlayerReportsAndJoinsAListedGame) {
    Visit();
    OpenGamesList();
    OnlineGuest creator(service);
    creator.CreateRoom(
        {{NexaDictKeys::SceneName, "Isolated"}, {NexaDictKeys::RoomName, "Open"}, {NexaDictKeys::MaxPlayers, "4"}});
    ClickOn(kActions + "Minor/Refresh");
    const auto rows = WidgetAt(kGames).Get<GamesListUi>().LayoutGroup;
    ASSERT_TRUE(WaitFor([&] { return rows->ChildCount() == 1; }));
    ClickOn(rows->Child(0));
    ClickOn(kActions + "Minor/Report");
    Answer(kGames + "/ConfirmReport", 1);
    EXPECT_EQ(TakeDialog(), "Your report has been successfully submitted.");
    ClickOn(kActions + "Join");
    // The creator registers the room without entering it, so the one player counted is the one who
    // joined from the title.
    EXPECT_TRUE(WaitFor([&] { return creator.FindGames().at(0).OnlinePlayers == 1; }));
}

TEST_F(TitleOnline, AnotherVersionIsTurnedAwayAndAnOldAnswerIsNotTrusted) {
    Settings::Override("game.version = '0.9.9'");
    Visit();
    // Pretends that an earlier check was answered. The client must ask again and act on the new
    // answer, or the list would open for the wrong version.
    Store().serverVersionCheckResponsed = true;
    ClickOn("MainButtons/Choices/Multiplayer");
    EXPECT_EQ(TakeDialog(), "Please update your game");
    EXPECT_TRUE(Shows("MainButtons") && !Shows(kGames));
}

TEST_F(TitleOnline, LosingTheMasterClosesTheListWithANotice) {
    Visit();
    OpenGamesList();
    // Allowed before the kill, since the error can be logged at any moment after it.
    AllowError("Could not connect");  // The client keeps trying.
    service.program.Child().Kill();
    EXPECT_EQ(TakeDialog(), "You have disconnected from the server");
    ClickOn("MainButtons/Tabs/Play");
}

TEST_F(TitleOnline, AGuestRegistersAndLogsInAndOnlyTheNameIsRemembered) {
    Visit();
    OpenGamesList();
    ClickOn(kGames + "/Panel/Header/Account");
    ClickOn(kGames + "/Account/Panel/Switch");
    ASSERT_TRUE(WaitFor([] { return Shows(kAccounts + "QuickAuth"); }));

    ClickOn(kAccounts + "QuickAuth/Panel/Register");
    const ui::Node registration = WidgetAt(kAccounts + "Register/Panel");
    TypeInto(registration["Username"], "mar");
    // Each Tab moves on one field, so the texts land in the e-mail, password and repeat fields in
    // that order. The last two differ on purpose.
    for (const char* text : {"mara@example.org", "raven-7", "raven-8"}) {
        TapKey(Key::Tab);
        InputFeed::Type(text);
    }
    TapKey(Key::Enter);
    // Both faults are reported together, one to a line, so the player need not submit again to
    // learn of the second.
    EXPECT_EQ(TextIn(registration["Error"]), "Username too short\nPasswords don't match");
    TypeInto(registration["Username"], "mara");
    // Typing into a field replaces its content. The first password is left as it was, and only the
    // repeated one is brought into line.
    TypeInto(registration["RepeatPassword"], "raven-7");
    ClickOn(registration["Submit"]);
    EXPECT_EQ(TakeDialog(), "Registration successful!");

    ClickOn(kAccounts + "QuickAuth/Panel/Login");
    const ui::Node login = WidgetAt(kAccounts + "Login/Panel");
    TypeInto(login["Username"], "mara");
    TypeInto(login["Password"], "wrong");
    // Ticked before the attempt that fails, so the choice has to survive the error and apply to
    // the log-in that succeeds.
    ClickOn(login["Remember"]);
    ClickOn(login["Submit"]);
    ASSERT_TRUE(WaitFor([&] { return login["Error"].Object().IsActive(); }));
    TypeInto(login["Password"], "raven-7");
    ClickOn(login["Submit"]);
    ASSERT_TRUE(WaitFor([] { return Shows(kGames); }));
    EXPECT_FALSE(Nexa::Client().Auth.AccountInfo->IsGuest || Shows(kAccounts + "QuickAuth"));
    // "raven" is common to the passwords typed here, so one search shows that none of them was
    // written to the preferences.
    EXPECT_THAT(Files::Read(folder / "preferences.json").value(),
                testing::AllOf(testing::HasSubstr("mara"), testing::Not(testing::HasSubstr("raven"))));
    EXPECT_EQ(TextIn(WidgetAt(kGames + "/Panel/Header/Account")), "mara");

    // Back from a match, which ends the log-in: the player sees that they are a guest, and who they were.
    Visit();
    OpenGamesList();
    ASSERT_TRUE(Nexa::Client().Auth.AccountInfo->IsGuest);
    EXPECT_EQ(TextIn(WidgetAt(kGames + "/Panel/Header/Account")), Nexa::Client().Auth.AccountInfo->Username);
    ClickOn(kGames + "/Panel/Header/Account");
    const std::string notice = TextIn(WidgetAt(kGames + "/Account/Panel/Remembered"));
    EXPECT_THAT(notice, testing::HasSubstr("as mara again"));
    // It points at the button below it by that button's words.
    EXPECT_THAT(notice, testing::HasSubstr('"' + TextIn(WidgetAt(kGames + "/Account/Panel/Switch")) + '"'));
    ClickOn(kGames + "/Account/Panel/Switch");
    ASSERT_TRUE(WaitFor([] { return Shows(kAccounts + "QuickAuth"); }));
    ClickOn(kAccounts + "QuickAuth/Panel/Login");
    // The remembered name is already filled in, though the player is a guest at this point.
    EXPECT_EQ(WidgetAt(kAccounts + "Login/Panel/Username").Get<InputField>().Value(), "mara");
}

TEST_F(TitleOnline, ChatCarriesMessagesWhispersAndCommands) {
    Visit();
    OpenGamesList();
    ASSERT_TRUE(ChatShows("You have joined a channel 'Global'"));
    const std::string me = Nexa::Client().Auth.AccountInfo->Username;
    OnlineGuest other(service);
    const std::string them = other.client.Auth.AccountInfo->Username;
    // The first Enter opens the chat input and the second sends the line.
    const auto say = [](const std::string& text) {
        TapKey(Key::Enter);
        InputFeed::Type(text);
        TapKey(Key::Enter);
    };

    // Has to come before the first whisper, while there is nobody to reply to.
    say("/r hello");
    EXPECT_TRUE(ChatShows("[Error]: There's no one to reply to"));
    other.client.Chat.SendPrivateMessage(me, "psst", [](bool, const std::string&) {});
    EXPECT_TRUE(ChatShows("[" + them + "] whispers: psst"));
    // The order matters: "/r" answers the whisper just received, "near" needs the local channel
    // set on the line before, and leaving Global makes Game-17 the one channel that "/ch" lists.
    // The bracket of the typed tag is doubled when shown, while the channel's colour tag stays as
    // it is.
    const std::pair<std::string, std::string> exchanges[] = {
        {"/r two words", "To [" + them + "]: two words"},
        {"/w " + them, "[Error]: Invalid whisper command. Example: /w Username message"},
        {"/c Global <b>hi", "[<color=#00FF00FF>Global</color>] [" + me + "]: <<b>hi"},
        {"/setLocal Game-17", "Local channel set to 'Game-17'"},
        {"near", "[" + me + "]: near"},
        {"/leave Global", "Channel 'Global'left"},
        {"/ch", "You're in these channels: 'Game-17'"}};
    for (const auto& [typed, shown] : exchanges) {
        say(typed);
        EXPECT_TRUE(ChatShows(shown)) << typed;
    }
    // With the lines from above, more than 20 have been shown by now, so the list must have
    // dropped its oldest ones to stay at 20.
    for (int i = 0; i < 20; ++i) say("/join");
    EXPECT_EQ(WidgetAt(kGames).Get<ChatUi>().MessagesList->ChildCount(), 20);
}

TEST_F(TitleOnline, TheRegionThatAnswersIsChosen) {
    // The first region has no address and cannot answer. It is shown at the start, and the title
    // moves to the second once a ping has come back.
    Settings::Override("online.regions = [{name = 'Nowhere', address = ''}, {name = 'Here', address = '127.0.0.1'}]");
    Visit();
    EXPECT_EQ(RegionUI::singleton->title->text, "Region: Nowhere");
    ASSERT_TRUE(WaitFor([] { return Store().hasPing; }));
    EXPECT_EQ(RegionUI::singleton->title->text, "Region: Here");
    Languages::singleton->language = Languages::Language::Russian;
    Languages::singleton->LoadLanguage();
    // Raised by hand, because the language was set in code and not through the dropdown. The word
    // for region changes and the region's name stays.
    Languages::singleton->OnDropDownValueChanged.Raise();
    EXPECT_EQ(RegionUI::singleton->title->text, "Регион: Here");
}

}  // namespace
