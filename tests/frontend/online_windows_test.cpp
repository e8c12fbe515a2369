// The online windows against a master in this process, whose mail can be read and which can drop its peers.

#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/core/nexa_dict_keys.h"
#include "framework/services/auth/auth_module.h"
#include "framework/services/game/master_server_settings.h"
#include "frontend/languages.h"
#include "frontend/line.h"
#include "frontend/online/create_game_ui.h"
#include "frontend/online/games_list_ui.h"
#include "frontend/online_test.h"
#include "match/map_names.h"
#include "support/mailbox.h"
#include "support/master_test.h"
#include "support/scripted_spawner.h"

namespace {

using namespace Lattice;

// Builds on MasterTest, so master and client share this process and a test can read the mailed
// codes or cut the connection. SetUp ends with the games list open and a guest logged in, which is
// where each test begins.
class OnlineWindows : public MasterTest {
protected:
    void SetUp() override {
        content::RegisterScenes();
        // Set before the scene loads, so that the client looks for the master on this test's port.
        Settings::Override(fmt::format("master.port = {}", port));
        LoadScene(kTitleScene);
        // The master has to state the game's own version, or the version check would turn the
        // client away.
        Scene::Create("MasterServerSettings").Add<MasterServerSettings>().version = Application::Version();
        // One mailbox serves both sides: the module sends through it, and the tests read the last
        // code from it.
        StartMaster([this](SceneObject& object) { Module<AuthModule>().Mailer = mailbox = object.Add<Mailbox>(); });
        Advance(0.3s);
        OpenGamesList();
    }

    static bool Shows(std::string_view path) { return WidgetAt(path).Object().IsActive(); }

    static void OpenLogIn() {
        ClickOn(kGames + "/Panel/Header/Account");
        ClickOn(kGames + "/Account/Panel/Switch");
        // A failed ASSERT ends only this helper; the calling test carries on.
        ASSERT_TRUE(WaitFor([] { return Shows(kAccounts + "QuickAuth"); }));
        ClickOn(kAccounts + "QuickAuth/Panel/Login");
    }

    static void LogIn(const char* name, const char* password) {
        TypeInto(WidgetAt(kAccounts + "Login/Panel/Username"), name);
        TypeInto(WidgetAt(kAccounts + "Login/Panel/Password"), password);
        ClickOn(kAccounts + "Login/Panel/Submit");
        ASSERT_TRUE(WaitFor([] { return Shows(kGames) && !Shows("Dialogs/Busy"); }));
    }

    // Returns the outcome so that the caller can assert on it. The callers set up a
    // ScriptedSpawner first, which takes the request without starting a game, so the progress
    // window stays open.
    static bool CreateGame() {
        ClickOn(kActions + "Create");
        TypeInto(*WidgetAt(kGames + "/CreateRoom").Object().FindDescendant("RoomName"), "Night shift");
        ClickOn(kGames + "/CreateRoom/Panel/Buttons/Create");
        return WaitFor([] { return Shows(kGames + "/CreateProgress"); });
    }

    // Drops the client's side and takes the resulting dialog, so that none is left over the
    // windows for the next step.
    static void LoseConnection() {
        Nexa::Connection().Disconnect();
        EXPECT_EQ(TakeDialog(), "You have disconnected from the server");
    }

    Ref<Mailbox> mailbox;
};

TEST_F(OnlineWindows, AForgottenPasswordIsReplacedWithTheMailedCode) {
    ASSERT_EQ(Connect().Register("mara", "mara@example.org"), "");
    OpenLogIn();
    ClickOn(kAccounts + "Login/Panel/Forgot");
    const ui::Node form = WidgetAt(kAccounts + "PasswordReset/Panel");
    // Takes the dialog after each press, which leaves the form free for the next attempt.
    const auto answerTo = [&](const char* button) {
        ClickOn(form[button]);
        return TakeDialog();
    };
    TypeInto(form["Email"], "mara");
    EXPECT_EQ(answerTo("SendCode"), "Invalid e-mail address provided");
    TypeInto(form["Email"], " Mara@Example.org ");
    EXPECT_EQ(answerTo("SendCode"), "Reset code has been sent to the provided e-mail address.");

    // The passwords are compared before the code is looked at: with both wrong, the mismatch is
    // reported. An empty code and a wrong one then get different messages.
    TypeInto(form["Password"], "raven-7");
    EXPECT_EQ(answerTo("Submit"), "Passwords do not match");
    TypeInto(form["RepeatPassword"], "raven-7");
    EXPECT_EQ(answerTo("Submit"), "Invalid code");
    TypeInto(form["Code"], "guess");
    EXPECT_EQ(answerTo("Submit"), "Invalid code provided");
    TypeInto(form["Code"], mailbox->code);
    EXPECT_EQ(answerTo("Submit"), "Password changed successfully");
    // After the change the form keeps no password. The log-in below proves that the new one is in
    // force.
    EXPECT_EQ(form["Password"].Get<InputField>().Value(), "");

    LogIn("mara", "raven-7");
}

TEST_F(OnlineWindows, EachAccountCanAskForItsCodeAndConfirmItsAddress) {
    // The second account goes through the same windows in the same scene, so nothing left from the
    // first may get in its way.
    for (const std::string name : {"mara", "tomas"}) {
        ASSERT_EQ(Connect().Register(name, name + "@example.org"), "");
        OpenLogIn();
        // Register was given no password, so this relies on the one it uses by itself.
        LogIn(name.c_str(), "secret");
        ClickOn(kGames + "/Panel/Header/Account");
        ClickOn(kGames + "/Account/Panel/Confirm");
        const ui::Node form = WidgetAt(kAccounts + "EmailConfirm/Panel");
        ClickOn(form["Resend"]);
        ASSERT_THAT(TakeDialog(), testing::StartsWith("Confirmation code was sent"));
        // Resend is blocked right after use. In the second round the click above must work again,
        // so the block may not carry over to another account.
        EXPECT_FALSE(form["Resend"].Get<Button>().IsUsable());

        ExpectError("Confirmation failed");
        TypeInto(form["Code"], "guess");
        ClickOn(form["Submit"]);
        EXPECT_EQ(TakeDialog(), "Confirmation failed: Invalid activation code");
        TypeInto(form["Code"], mailbox->code);
        ClickOn(form["Submit"]);
        EXPECT_EQ(TakeDialog(), "Email confirmed successfully");
    }
}

TEST_F(OnlineWindows, AProtectedRoomAsksForItsPassword) {
    const auto room = Connect().RegisterRoom({.Name = "Closed", .IsPublic = true, .Password = "raven"});
    ClickOn(kActions + "Minor/Refresh");
    const auto rows = WidgetAt(kGames).Get<GamesListUi>().LayoutGroup;
    ASSERT_TRUE(WaitFor([&] { return rows->ChildCount() == 1; }));
    ClickOn(rows->Child(0));
    ClickOn(kActions + "Join");
    ExpectError("Invalid password");
    // Goes straight into the password prompt, which takes the focus when it opens. The room is
    // listed in spite of its password, and the refusal comes only on joining.
    InputFeed::Type("crow");
    TapKey(Key::Enter);
    EXPECT_EQ(TakeDialog(), "Invalid password");
}

TEST_F(OnlineWindows, ACreationCanBeAbortedAfterTenSeconds) {
    ScriptedSpawner spawner(Connect());
    ASSERT_TRUE(CreateGame());
    const int spawnId = spawner.NextRequest().SpawnId;
    const ui::Node abort = WidgetAt(kGames + "/CreateProgress/Panel/Buttons").Object().Child(0);
    // Aborting is not offered at first; the button becomes usable once ten seconds have passed.
    EXPECT_FALSE(abort.Get<Button>().IsUsable());
    Advance(10s);
    ExpectError("Game creation aborted");
    ClickOn(abort);
    EXPECT_EQ(TakeDialog(), "Game creation aborted");
    // The abort must reach the spawner under the id it was given. Comparing the whole list also
    // shows that nothing else was killed.
    EXPECT_TRUE(WaitFor([&] { return spawner.killed == std::vector{spawnId}; }));
    EXPECT_FALSE(Shows("Dialogs/Dialog") || Shows(kGames + "/CreateProgress"));
}

TEST_F(OnlineWindows, AConnectionLostWhileAGameIsCreatedLeavesNoWindowBehind) {
    ScriptedSpawner spawner(Connect());
    ASSERT_TRUE(CreateGame());
    LoseConnection();

    OpenGamesList();
    EXPECT_FALSE(Shows(kGames + "/CreateRoom") || Shows(kGames + "/CreateProgress"));
    // Creating again shows that the lost attempt left no request or window in the way of a new
    // one.
    EXPECT_TRUE(CreateGame());
}

TEST_F(OnlineWindows, MapsAreNamedInThePlayersLanguageAndSentByTheirScene) {
    Languages::singleton->language = Languages::Language::Russian;
    Languages::singleton->LoadLanguage();
    ScriptedSpawner spawner(Connect());
    ClickOn(kActions + "Create");
    const ui::Node map(*WidgetAt(kGames + "/CreateRoom").Object().FindDescendant("Map"));
    // The option is found by the scene's name, which does not depend on the language shown in the
    // dropdown.
    Choose(map, MapIndexOf("SandStorm"));
    EXPECT_EQ(map.Get<Dropdown>().SelectedText(), TextOf(Line::MapSandStorm));
    // Makes the check above mean something: if the Russian name equalled the scene's name, it
    // would pass without a translation.
    EXPECT_NE(TextOf(Line::MapSandStorm), "SandStorm");
    TypeInto(*WidgetAt(kGames + "/CreateRoom").Object().FindDescendant("RoomName"), "Night shift");
    ClickOn(kGames + "/CreateRoom/Panel/Buttons/Create");
    const StringDictionary sent = spawner.NextRequest().Properties;
    // Both properties carry the scene's name and not the Russian one, so players in other
    // languages can each show the map in their own.
    EXPECT_EQ(sent.GetOr(NexaDictKeys::MapName) + " " + sent.GetOr(NexaDictKeys::SceneName), "SandStorm SandStorm");

    auto& list = WidgetAt(kGames).Get<GamesListUi>();
    // Three cases: a known map is translated, a name that is not a known map is shown as it was
    // sent, and a missing one becomes the line for unknown.
    list.Setup({{.Properties = {{NexaDictKeys::MapName, "DeadBlock"}}},
                {.Properties = {{NexaDictKeys::MapName, "Backyard"}}},
                {}});
    const auto shownMap = [&](int row) { return list.LayoutGroup->Child(row).Get<GamesListUiItem>()->MapName->text; };
    EXPECT_EQ(shownMap(0), TextOf(Line::MapDeadBlock));
    EXPECT_EQ(shownMap(1), "Backyard");
    EXPECT_EQ(shownMap(2), TextOf(Line::Unknown));
}

TEST_F(OnlineWindows, TheCreateWindowOffersTheModeAndDifficultyChosenBeforeAMatch) {
    ScriptedSpawner spawner(Connect());
    // Looks the field up at each call, since the scene is loaded anew halfway through and the
    // first window goes with it.
    const auto field = [](const char* name) {
        return ui::Node(*WidgetAt(kGames + "/CreateRoom").Object().FindDescendant(name));
    };
    ClickOn(kActions + "Create");
    Choose(field("Mode"), 2);
    Choose(field("Difficulty"), 2);
    TypeInto(field("RoomName"), "Night shift");
    ClickOn(kGames + "/CreateRoom/Panel/Buttons/Create");
    const StringDictionary sent = spawner.NextRequest().Properties;
    EXPECT_EQ(sent.GetOr(NexaDictKeys::GameMode) + " " + sent.GetOr(NexaDictKeys::GameDifficulty), "2 2");

    // Back from a match, the title scene is a new one, whose window was never touched.
    LoadScene(kTitleScene);
    Advance(0.3s);
    // Read without opening the window, so the choices are already applied when the scene has
    // started.
    EXPECT_EQ(field("Mode").Get<Dropdown>().Value(), 2);
    EXPECT_EQ(field("Difficulty").Get<Dropdown>().Value(), 2);
    // As when the mode is chosen: the number of players that suits it.
    EXPECT_EQ(field("Players").Get<Dropdown>().SelectedText(), "5");
    // Static values outlive the scene and this test, so they are put back to keep later tests from
    // starting with mode 2.
    CreateGameUi::chosenMode = CreateGameUi::chosenDifficulty = 0;
}

TEST_F(OnlineWindows, AConnectionLostAtTheLogInLeadsBackToTheMainButtons) {
    OpenLogIn();
    LoseConnection();
    // Its own assertion is the check: the list can open only if the main buttons are back and a
    // new connection and log-in succeed.
    OpenGamesList();
}

}  // namespace
