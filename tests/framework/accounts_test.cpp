/*
 * Tests registration, log-in, mailed codes, stored data and player profiles of a master server,
 * mostly through peers connected to it. StartMaster brings the server up, Connect gives a new
 * peer, and the helpers return the server's error text, which is empty on success. A Mailbox takes
 * the mailer's place and keeps the last code, so a test can ask for a code and then use it.
 * Advance moves the clock for the limits that recover with time. The stores are files in the
 * test's folder, which lets tests read them directly or start the server again on the same data.
 */
#include "engine/platform/settings.h"
#include "framework/core/text_rules.h"
#include "framework/services/auth/smtp_mailer.h"
#include "framework/services/profiles/profiles_module.h"
#include "framework/services/stores/auth_db_dst.h"
#include "support/mailbox.h"
#include "support/master_test.h"

using namespace Lattice;
using testing::HasSubstr;
using testing::Not;

namespace {

class Accounts : public MasterTest {
protected:
    // The forbidden word is set before the master starts, and the mailer is put in place during
    // the start. The account has an accent and capital letters so that tests can reach it by other
    // spellings.
    void SetUp() override {
        Settings::Override("master.forbidden_username_words = ['admin']");
        StartMaster([this](SceneObject& object) { Module<AuthModule>().Mailer = mailbox = object.Add<Mailbox>(); });
        ASSERT_EQ(Connect().Register("René", "Rene@Example.org"), "");
    }
    // Asks with capitals that differ from the registered address, so each use also checks that
    // case does not matter. The code is the one from the latest mail.
    std::string RequestReset(MasterPeer& peer) {
        EXPECT_EQ(peer.Ask(NexaOpCodes::PasswordResetCodeRequest, "RENE@example.org"), "Success");
        return mailbox->code;
    }
    static std::string ChangePassword(MasterPeer& peer, const std::string& code) {
        return ErrorOf([&](auto done) { peer.client.Auth.ChangePassword({"rene@example.org", code, "fresh"}, done); });
    }

    Ref<Mailbox> mailbox;
};

TEST_F(Accounts, RegistrationRefusesBadAndTakenNames) {
    // Taken names run into the unique keys of the SQLite store, and the error logged for that must
    // not fail the test.
    AllowError("UNIQUE constraint failed");
    constexpr auto kTaken = "Username or E-mail is already registered";
    // Names are compared by looks: RENE and its full-width form both clash with René. Invisible
    // characters such as U+200B or U+00AD are refused, and so are names like Guest-7, since guests
    // get names of that form. Seven emoji, 28 bytes in UTF-8, fail on length. A line break in an
    // address could begin a mail header of its own. The last row, with quotes in name and address,
    // is accepted.
    const std::array<const char*, 3> cases[] = {
        {"RENE", "a@b.c", kTaken},
        {"other", " rene@example.ORG", kTaken},
        {"ab", "a@b.c", "Invalid usernanme length"},
        {"😀😀😀😀😀😀😀", "a@b.c", "Invalid usernanme length"},
        {"a b", "a@b.c", "Invalid Username"},
        {"a\nbc", "a@b.c", "Invalid Username"},
        {"abc\u202e", "a@b.c", "Invalid Username"},
        {"gÜest-7", "a@b.c", "Invalid Username"},
        {"\uff27uest-7", "a@b.c", "Invalid Username"},
        {"Gu\u200best-7", "a@b.c", "Invalid Username"},
        {"Ren\u00ade", "a@b.c", "Invalid Username"},
        {"\uff32\uff45\uff4e\uff45", "a@b.c", kTaken},
        {"TheADMIN", "a@b.c", "Forbidden word used in username"},
        {"other", "nowhere", "Invalid Email"},
        {"other", "a@b.c\r\nBcc: x@y.z", "Invalid Email"},
        {"x');--", "o'@b.c", ""},
    };
    auto& peer = Connect();
    for (const auto& [name, email, error] : cases) EXPECT_EQ(peer.Register(name, email), error) << name;
}

TEST_F(Accounts, ASecondLogInDropsTheFirstConnectionSoThatTheNextSucceeds) {
    auto& first = Connect();
    auto& second = Connect();
    // Sent as a bare message, without the steps the client's own log-in takes, so the server
    // refuses it before looking at any name.
    EXPECT_EQ(first.Ask(NexaOpCodes::LogIn), "Unauthorized: Insecure request");
    EXPECT_EQ(first.LogIn("rené", "wrong"), "Invalid Credentials");
    EXPECT_EQ(first.LogIn("rene"), "");
    EXPECT_EQ(first.client.Auth.AccountInfo->Username, "René");
    EXPECT_EQ(first.LogIn("rene"), "Already logged in");

    // This attempt is refused, but it also makes the server drop the first connection. That takes
    // a while, so the test waits until the socket is closed and the account is marked as logged
    // out.
    EXPECT_EQ(second.LogIn("RENÉ"), "This account is already logged in");
    ASSERT_TRUE(WaitFor([&] { return !first.socket->IsConnected() && !Module<AuthModule>().IsUserLoggedIn("René"); }));
    EXPECT_EQ(second.LogIn("René"), "");
    EXPECT_EQ(Connect().LogInAsGuest(), "Guest-0");
    // The guest counts too: René and Guest-0 make 2.
    EXPECT_EQ(second.Request(NexaOpCodes::GetLoggedInCount).AsInt(), 2);
}

TEST_F(Accounts, AResetCodeWorksOnceAndIsVoidAfterFiveWrongTries) {
    auto& peer = Connect();
    const auto guessed = RequestReset(peer);
    EXPECT_EQ(guessed.size(), 8u);
    // After the fifth wrong try even the right code is refused.
    for (int guess = 0; guess < 5; ++guess) ChangePassword(peer, "00000000");
    EXPECT_EQ(ChangePassword(peer, guessed), "Invalid code provided");

    const auto code = RequestReset(peer);
    // Four wrong tries leave the code usable. Its success then uses it up, so the same code fails
    // right afterwards.
    for (int guess = 0; guess < 4; ++guess) ChangePassword(peer, "00000000");
    EXPECT_EQ(ChangePassword(peer, code), "");
    EXPECT_EQ(ChangePassword(peer, code), "Invalid code provided");
    // No code is pending now, and an empty answer must not match that absence.
    EXPECT_EQ(ChangePassword(peer, ""), "Invalid code provided");
    EXPECT_EQ(peer.LogIn("René", "fresh"), "");
}

TEST_F(Accounts, FiveWrongConfirmationCodesVoidEveryCodeOfTheAccount) {
    auto& session = Connect();
    ASSERT_EQ(session.LogIn("René"), "");
    ASSERT_EQ(session.Ask(NexaOpCodes::RequestEmailConfirmCode), "Success");
    for (int guess = 0; guess < 4; ++guess) session.Ask(NexaOpCodes::ConfirmEmail, "000000");
    // The tries are counted for the account, not for the code: four before this request and one
    // after it make five, so the new code is void as well.
    ASSERT_EQ(session.Ask(NexaOpCodes::RequestEmailConfirmCode), "Success");
    session.Ask(NexaOpCodes::ConfirmEmail, "000000");
    EXPECT_EQ(session.Ask(NexaOpCodes::ConfirmEmail, mailbox->code), "Error: Invalid activation code")
        << "a new code brings no new tries";
}

TEST_F(Accounts, WrongPasswordsSlowDownTheirAccountAndTheirAddress) {
    constexpr auto kRefused = "Too many failed log-ins. Try again later";
    auto& guesser = Connect();
    // Five wrong passwords use up the account's tries. From then on the server refuses before it
    // says whether a password is right.
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(guesser.LogIn("rene", "guess"), "Invalid Credentials");
    EXPECT_EQ(Connect().LogIn("René"), kRefused) << "even with the right password, from a new connection";
    // A minute gives back one try, not all five, so the second guess below is refused again.
    Advance(61s);
    EXPECT_EQ(guesser.LogIn("rene", "guess"), "Invalid Credentials") << "one more try a minute";
    EXPECT_EQ(guesser.LogIn("rene", "guess"), kRefused);
    Advance(61s);
    EXPECT_EQ(guesser.LogIn("René"), "");

    // René is logged in on this connection, which would get in the way of the log-in at the end.
    Disconnect(guesser);
    auto& sprayer = Connect();
    // Each name is tried once, so no account comes near its own limit. What fills up is the count
    // for the address they all share.
    for (int name = 0; name < 22; ++name) sprayer.LogIn(fmt::format("nobody{}", name), "guess");
    EXPECT_EQ(Connect().LogIn("someone", "guess"), kRefused) << "the address has guessed too much";
    // René has logged in from this address before, so his try is still looked at. A wrong password
    // gets the same refusal as a stranger's, so the reply does not tell the two apart.
    EXPECT_EQ(Connect().LogIn("René", "guess"), kRefused) << "what is let through is answered alike";
    EXPECT_EQ(Connect().LogIn("René"), "") << "an account that has logged in from the address still gets in";
}

TEST_F(Accounts, ACodeWhoseMailFailedOpensNothing) {
    auto& peer = Connect();
    ASSERT_EQ(peer.LogIn("René"), "");
    // From here on mails are reported as not sent. The server must then refuse whatever code the
    // mailbox holds, for the password reset as for the confirmation.
    mailbox->delivers = false;
    EXPECT_EQ(peer.Ask(NexaOpCodes::PasswordResetCodeRequest, "rene@example.org"),
              "Default: Couldn't send an activation code to your e-mail");
    EXPECT_EQ(ChangePassword(peer, mailbox->code), "Invalid code provided");
    EXPECT_EQ(peer.Ask(NexaOpCodes::RequestEmailConfirmCode),
              "Default: Couldn't send a confirmation code to your e-mail. Please contact support");
    EXPECT_EQ(peer.Ask(NexaOpCodes::ConfirmEmail, mailbox->code), "Error: Invalid activation code");
}

TEST_F(Accounts, AnAccountGetsAFewCodesAnHourAndAnAddressAFewMailsAMinute) {
    constexpr auto kNotSent = "Default: Couldn't send an activation code to your e-mail";
    auto& peer = Connect();
    // Two limits are at work. The pause of 21s gives the address its mail back each time, so the
    // fourth request can fail only on the account's own limit of three.
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_EQ(peer.Ask(NexaOpCodes::PasswordResetCodeRequest, "rene@example.org"), "Success");
        Advance(21s, 1s);
    }
    EXPECT_EQ(peer.Ask(NexaOpCodes::PasswordResetCodeRequest, "rene@example.org"), kNotSent);
    // Twenty minutes give the account one more code, in line with three an hour.
    Advance(20min, 1s);
    EXPECT_EQ(peer.Ask(NexaOpCodes::PasswordResetCodeRequest, "rene@example.org"), "Success");

    // New accounts have their full number of codes, so in the loop below only the limit of the
    // shared address can stop the fourth.
    for (int account = 0; account < 4; ++account) {
        ASSERT_EQ(peer.Register(fmt::format("other{}", account), fmt::format("other{}@example.org", account)), "");
    }
    Advance(21s, 1s);
    for (int account = 0; account < 4; ++account) {
        EXPECT_EQ(peer.Ask(NexaOpCodes::PasswordResetCodeRequest, fmt::format("other{}@example.org", account)),
                  account < 3 ? "Success" : kNotSent)
            << "the address's mail number " << account + 1 << " in a moment";
    }
    // Three, one and three mails were sent. Refused requests send none.
    EXPECT_EQ(mailbox->mails, 7);
}

TEST_F(Accounts, ConfirmingTheAddressKeepsAPasswordThatChangedMeanwhile) {
    auto& session = Connect();
    ASSERT_EQ(session.LogIn("René"), "");
    EXPECT_EQ(session.Ask(NexaOpCodes::ConfirmEmail, ""), "Error: Invalid activation code");
    // The password changes after the session has logged in. Confirming the address saves the
    // account again, and must not write back the old password the session began with.
    ASSERT_EQ(ChangePassword(session, RequestReset(session)), "");
    ASSERT_EQ(session.Ask(NexaOpCodes::RequestEmailConfirmCode), "Success");
    EXPECT_EQ(session.Ask(NexaOpCodes::ConfirmEmail, mailbox->code), "Success");
    Disconnect(session);
    EXPECT_EQ(Connect().LogIn("René", "fresh"), "");
}

TEST_F(Accounts, AStoreFromBeforeNamesWereComparedByLooksKeepsEveryAccount) {
    const auto file = folder / "old.db";
    {
        // Builds the table as an older store left it. Fold keeps "Joe" and its look-alike with a
        // full-width J apart, or the second insert would break the unique key. The block closes
        // the file before the store opens it.
        SqliteFile old(file, R"(
            CREATE TABLE accounts (
                Id INTEGER PRIMARY KEY, Username TEXT NOT NULL, Password TEXT NOT NULL, Email TEXT NOT NULL, Token TEXT,
                IsAdmin INTEGER NOT NULL, IsGuest INTEGER NOT NULL, IsEmailConfirmed INTEGER NOT NULL,
                Properties BLOB NOT NULL, UsernameKey TEXT UNIQUE, EmailKey TEXT UNIQUE);)");
        for (const std::string name : {"Joe", "\uff2aoe"}) {
            old.Run("INSERT INTO accounts VALUES (NULL, ?, 'hash', ?, NULL, 0, 0, 0, ?, ?, ?)",
                    {name, name + "@b.c", ToBytes(StringDictionary()), TextRules::Fold(name), name + "@b.c"});
        }
    }
    // The first opening has to bring the old keys up to date, and the second must cope with a file
    // where that is already done.
    for (int opening = 0; opening < 2; ++opening) {
        AuthDbDst store(file);
        for (const std::string name : {"Joe", "\uff2aoe"}) {
            // Each account is still found by its exact name although the two look alike, and
            // saving either must not clash with the other.
            auto account = store.GetAccount(name).value();
            EXPECT_EQ(account.Email, name + "@b.c");
            account.Password = "changed";
            EXPECT_NO_THROW(store.UpdateAccount(account)) << name;
        }
        // A new name gets no such leniency: it looks like the existing ones and is refused.
        AccountData lookAlike{.Username = "J\uff4f\uff45", .Password = "hash", .Email = "new@b.c"};
        EXPECT_THROW(store.InsertNewAccount(lookAlike), DuplicateKeyError);
    }
}

TEST_F(Accounts, SecretsAreStoredOnlyAsDigestsInAPrivateFile) {
    const auto store = Nexa::Server().DbAccessors.GetAccessor<IAuthDatabase>();
    auto account = store->GetAccount("René").value();
    // The account has no token yet, and an empty one must not match it.
    EXPECT_FALSE(store->GetAccountByToken(""));
    store->InsertToken(account, "my-token");
    auto& peer = Connect();
    const auto code = RequestReset(peer);
    // Logging in with the token shows that the stored digest is still enough to recognise it.
    EXPECT_TRUE(Await<std::optional<AccountInfoPacket>>([&](auto done) {
                    peer.client.Auth.LogIn({{"token", "my-token"}}, done);
                }).value);

    // SQLite writes recent changes to the -wal file first, so a secret missing from the main file
    // could still be found there. Both are read while the master runs, because the last close
    // normally removes the -wal file.
    for (const auto* name : {"auth.db", "auth.db-wal"}) {
        EXPECT_EQ(status(folder / name).permissions(), std::filesystem::perms(0600));
        const auto content = Files::Read(folder / name).value();
        for (const std::string& secret : {code, std::string("my-token"), std::string("secret")}) {
            EXPECT_EQ(content.find(secret), std::string::npos) << secret;
            EXPECT_FALSE(Logged(secret));
        }
    }
}

TEST_F(EngineTest, AMailServerThatFailedIsLeftAloneAWhileAndItsFailureIsTheAskersLine) {
    auto& mailer = Scene::Create("Mail").Add<SmtpMailer>();
    mailer.SmtpHost = "127.0.0.1";
    // Nothing listens on a free port, so the connection fails without a real mail server.
    mailer.SmtpPort = FreePort();
    const Mail mail{.To = "ada@example.org", .Subject = "Hello", .HtmlBody = "<p>Hello</p>"};
    Log::SetCap({.linesPerSource = 1});
    // Empty until the callback has run, which keeps "no answer yet" apart from "not sent".
    std::optional<bool> sent;
    {
        // The mail is handed over while the asker is the log's source, so its later failure is
        // charged to him even though this scope has ended by then. His one line is already spent,
        // so the failure is not logged.
        const Log::Source asker("10.0.4.1");
        Log::Info("the asker's one line");
        ASSERT_TRUE(mailer.SendMail(mail, [&](bool wentOut) { sent = wentOut; }));
    }
    ASSERT_TRUE(WaitFor([&] { return sent.has_value(); }));
    EXPECT_FALSE(*sent);
    EXPECT_FALSE(Logged("A mail could not be sent")) << "the asker had used up his lines";
    // Right after a failure SendMail returns false at once and does not try the server.
    EXPECT_FALSE(mailer.SendMail(mail, [](bool) {})) << "the server was tried again at once";
}

TEST_F(MasterTest, WithoutAMailHostTheRequestSaysSo) {
    // Without a setup function no mailer is put in place. Registration still works, and the first
    // request that needs a mail reports the trouble.
    StartMaster();
    auto& peer = Connect();
    ASSERT_EQ(peer.Register("ada", "ada@example.org"), "");
    EXPECT_EQ(peer.Ask(NexaOpCodes::PasswordResetCodeRequest, "ada@example.org"),
              "Default: Couldn't send an activation code to your e-mail");
}

class Profiles : public MasterTest {
protected:
    static constexpr std::int16_t kCoins = 1;
    static constexpr std::int16_t kItems = 2;

    void SetUp() override { Start(); }
    // Kept apart from SetUp so that a test can stop the master and start it again on the same
    // files.
    void Start() {
        StartMaster([this](SceneObject&) {
            Module<ProfilesModule>().ProfileFactory = [](const std::string& username, Ref<IPeer>) {
                return NewProfile(username);
            };
            // Longer than any of these tests runs, so no timed save can hide a missing save when a
            // player leaves or the master stops.
            Module<ProfilesModule>().SaveProfileInterval = 1000s;
        });
    }
    // Player, game server and master must build a profile with the same keys and types, or the
    // values sent could not be matched. A new one has 10 coins and one stick.
    static std::shared_ptr<ObservableServerProfile> NewProfile(const std::string& username) {
        auto profile = std::make_shared<ObservableServerProfile>(username);
        profile->Add<ObservableInt>(kCoins, 10);
        profile->Add<ObservableDictStringInt>(kItems, ObservableDictStringInt::Map{{"stick", 1}});
        return profile;
    }
    // The reference points into a profile that this function no longer holds when it returns. It
    // stays valid only as long as the client keeps that profile.
    static ObservableInt& OwnCoins(MasterPeer& player) {
        const auto profile = NewProfile("");
        EXPECT_EQ(ErrorOf([&](auto done) { player.client.Profiles.GetProfileValues(profile, done); }), "");
        return *profile->GetProperty<ObservableInt>(kCoins);
    }
    /// A game server changes the count, and the player sees it.
    void Award(MasterPeer& player, int coins) {
        // The player's profile is fetched first, so the change has to arrive as an update and not
        // as part of the first load.
        const auto& seen = OwnCoins(player);
        const auto profile = NewProfile(player.client.Auth.AccountInfo->Username);
        auto& gameServer = Connect();
        ASSERT_EQ(ErrorOf([&](auto done) { gameServer.server.Profiles.FillProfileValues(profile, done); }), "");
        profile->GetProperty<ObservableInt>(kCoins)->Set(coins);
        // Disposing right after Set also checks that a change not yet sent is not lost with the
        // profile.
        profile->Dispose();
        ASSERT_TRUE(WaitFor([&] { return seen.Value() == coins; }));
    }
    MasterPeer& Ada() {
        auto& peer = Connect();
        EXPECT_EQ(peer.LogIn("ada"), "");
        return peer;
    }
};

TEST_F(Profiles, UnsavedChangesSurviveAQuickLogInAndARestart) {
    ASSERT_EQ(Connect().Register("ada", "ada@example.org"), "");
    auto& first = Ada();
    Award(first, 11);
    Disconnect(first);
    // Logs in again at once, before the profile has been saved by the timer, and must still find
    // 11 coins instead of the stored value.
    auto& second = Ada();
    EXPECT_EQ(OwnCoins(second).Value(), 11);

    Award(second, 12);
    // Stops while the player is still connected, so the 12 coins must be saved by the shutdown
    // itself.
    StopMaster();
    Start();
    EXPECT_EQ(OwnCoins(Ada()).Value(), 12);
}

TEST_F(Profiles, AGameServersChangesToAMapReachThePlayer) {
    auto& player = Connect();
    const auto served = NewProfile(player.LogInAsGuest());
    const auto seen = NewProfile("");
    ASSERT_EQ(ErrorOf([&](auto done) { player.client.Profiles.GetProfileValues(seen, done); }), "");
    ASSERT_EQ(ErrorOf([&](auto done) { Connect().server.Profiles.FillProfileValues(served, done); }), "");

    auto& items = *served->GetProperty<ObservableDictStringInt>(kItems);
    items.SetValue("sword", 2);
    items.Remove("stick");
    // Compares the whole maps, so both changes must arrive: "sword" is added with 2 and "stick" is
    // gone.
    EXPECT_TRUE(WaitFor([&] { return seen->GetProperty<ObservableDictStringInt>(kItems)->Pairs() == items.Pairs(); }));
}

TEST_F(Profiles, AGuestsProfileIsNeverStoredAndIsUnloaded) {
    auto& guest = Connect();
    guest.LogInAsGuest();
    Award(guest, 99);
    Disconnect(guest);
    // Gives the master time to unload the profile after the guest has left. The request that
    // follows then finds nothing.
    Advance(21s);
    EXPECT_EQ(Connect().Ask(NexaOpCodes::ServerProfileRequest, "Guest-0"), "Failed");
    StopMaster();
    // After a clean stop the -wal file is usually gone, so a missing one counts as empty, while
    // the main file must exist.
    EXPECT_THAT(Files::Read(folder / "profiles.db").value() + Files::Read(folder / "profiles.db-wal").value_or(""),
                Not(HasSubstr("Guest-0")));
}

}  // namespace
