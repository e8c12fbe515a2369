/*
 * Runs the shipped program as a separate process and judges it from outside, by its network
 * answers, output, exit status and files. The fixture gives each test a folder and ports that stay
 * the same across restarts, so a second launch finds the first one's database. Python scripts act
 * as an independent client and as a mail server that leaves its mail as a file in the folder.
 * Several tests kill or starve the master and then check what its store has kept.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/math/random.h"
#include "framework/core/transport/server_socket_ws.h"
#include "framework/python_script.h"
#include "framework/services/stores/auth_db_dst.h"
#include "support/master_test.h"
#include "support/program.h"

using namespace Lattice;
using testing::HasSubstr;
using testing::Not;

namespace {

class ShippedMaster : public EngineTest {
protected:
    // Drops the previous program first, since the new one uses the same port and folder. It
    // doesn't wait for the master to listen, which suits tests where the start has to fail.
    void Launch(const std::string& settings = "") {
        master.reset();
        master.emplace(Program::Options{
            .folder = folder,
            .arguments = {"-batchmode", "-nographics", "-nexaStartMaster", "-nexaMasterPort", std::to_string(port)},
            .settings = settings});
    }
    // Returns once the master reports its port, so that a client may connect right away.
    void Start(const std::string& settings = "") {
        Launch(settings);
        ASSERT_TRUE(master->WaitForOutput("Started on port"));
    }
    std::unique_ptr<Process> Python(const char* script, std::vector<std::string> arguments) const {
        return PythonScript(folder, script, std::move(arguments));
    }
    // The script creates the file "ready" when it can take mail. The caller has to hold on to the
    // returned process for as long as mail is expected.
    std::unique_ptr<Process> StartMailServer() const {
        auto server = Python("smtp_server.py", {std::to_string(mailPort)});
        EXPECT_TRUE(WaitFor([&] { return exists(folder / "ready"); }));
        return server;
    }
    // The text ends inside the [mail] table, so a caller can append further keys of that table, as
    // one test does with ca_file.
    std::string MailSettings() const {
        return fmt::format(
            "[mail]\nhost = '127.0.0.1'\nport = {}\nusername = 'postman'\npassword = 'stamp'\nfrom = "
            "'cordon@example.org'\n",
            mailPort);
    }
    // Waits for the mail file, checks its recipient and subject, and cuts out what stands between
    // the bold tags. With "<b>" at 40 and "</b>" at 49, the code starts at 43 and is 6 characters
    // long.
    std::string CodeOfNextMail(const std::string& subject) const {
        EXPECT_TRUE(WaitFor([&] { return exists(folder / "mail"); }));
        const auto mail = Files::Read(folder / "mail").value();
        // Removing the file makes the next call wait for a new mail instead of reading this one
        // again.
        remove(folder / "mail");
        EXPECT_THAT(mail, testing::StartsWith("ada@example.org\n" + subject));
        const auto start = mail.find("<b>") + 3;
        return mail.substr(start, mail.find("</b>") - start);
    }

    const int port = FreePort();
    const int mailPort = FreePort();
    std::optional<Program> master;
};

TEST_F(ShippedMaster, AnIndependentClientExchangesKeysAndLogsIn) {
    Start();
    EXPECT_EQ(Python("independent_client.py", {std::to_string(port), "log-in"})->Wait(), 0);
}

TEST_F(ShippedMaster, RefusesAnOversizedKeyWithAnAnswerAndALineInItsLog) {
    Start();
    EXPECT_EQ(Python("independent_client.py", {std::to_string(port), "large-key"})->Wait(), 0);
    EXPECT_TRUE(master->WaitForOutput("The public key is too large: a modulus of 513 bytes and an exponent of 3"));
    EXPECT_TRUE(master->WaitForOutput("The public key is too large: a modulus of 128 bytes and an exponent of 5"));
}

TEST_F(ShippedMaster, KeepsAnsweringOthersWhileAbused) {
    Start();
    EXPECT_EQ(Python("independent_client.py", {std::to_string(port), "abuse"})->Wait(), 0);
    // After the abuse the master must still react to a request to stop and leave with status 0.
    master->Child().Terminate();
    EXPECT_EQ(master->WaitForExit(), 0);
}

TEST_F(ShippedMaster, CarriesNoneOfTheSamplesModules) {
    Start();
    MasterPeer guest(port);
    guest.LogInAsGuest();
    constexpr int kEnterTheSampleWorld = 101;
    // NotHandled means that no handler exists for the code, which differs from a handler that
    // refuses the request. The guest is logged in, so lack of a log-in can't be the cause.
    for (const int opCode : {static_cast<int>(NexaOpCodes::CreateLobby), static_cast<int>(NexaOpCodes::GetLobbyInfo),
                             kEnterTheSampleWorld}) {
        EXPECT_EQ(guest.Request(opCode, StringDictionary{{NexaDictKeys::LobbyFactoryId, "Deathmatch"}}).Status,
                  ResponseStatus::NotHandled)
            << opCode;
    }
}

TEST_F(ShippedMaster, ExitsWithAnErrorWhenItCannotStart) {
    {
        // Holds the port during the first launch. The block ends its life, so that the second
        // launch fails on the database and not on the port.
        ServerSocketWs squatter;
        squatter.Listen(port);
        Launch();
        EXPECT_EQ(master->WaitForExit(), 1);
        EXPECT_THAT(master->Output(), AllOf(HasSubstr("Address already in use"), Not(HasSubstr("Started on port"))));
    }
    // Replaces the database with 4096 bytes that SQLite can't recognize as its own.
    std::ofstream(folder / "auth.db") << std::string(4096, 'x');
    Launch();
    EXPECT_EQ(master->WaitForExit(), 1);
    EXPECT_THAT(master->Output(), HasSubstr("auth.db: file is not a database"));
}

TEST_F(ShippedMaster, AnAccountIsConfirmedAndResetByMailAndSurvivesARestart) {
    const auto mailServer = StartMailServer();
    Start(MailSettings() + "ca_file = 'ca.pem'");
    MasterPeer ada(port);
    auto& auth = ada.client.Auth;
    ASSERT_EQ(ada.Register("Ada", "ada@example.org"), "");
    ASSERT_EQ(ada.LogIn("Ada"), "");
    ASSERT_EQ(ErrorOf([&](auto done) { auth.RequestEmailConfirmationCode(done); }), "");
    // The code is fetched while the request is being built, so this line blocks until the
    // confirmation mail has arrived. The reset below works the same way with its own mail.
    EXPECT_EQ(ErrorOf([&](auto done) { auth.ConfirmEmail(CodeOfNextMail("E-mail confirmation"), done); }), "");
    ASSERT_EQ(ErrorOf([&](auto done) { auth.RequestPasswordReset("ada@example.org", done); }), "");
    EXPECT_EQ(ErrorOf([&](auto done) {
                  auth.ChangePassword({"ada@example.org", CodeOfNextMail("Password Reset Code"), "fresh"}, done);
              }),
              "");

    // A kill gives the master no chance to save anything on its way out, so whatever the next
    // start finds was already on disk.
    master->Child().Kill();
    Start();
    MasterPeer again(port);
    // The password used at registration no longer works and the new one does. The answer below
    // shows that the confirmed address was kept as well.
    EXPECT_EQ(again.LogIn("Ada"), "Invalid Credentials");
    EXPECT_EQ(again.LogIn("Ada", "fresh"), "");
    EXPECT_EQ(again.Ask(NexaOpCodes::ConfirmEmail), "Success: Your email is already confirmed");
}

TEST_F(ShippedMaster, SendsNoMailToAServerThatItCannotVerify) {
    const auto mailServer = StartMailServer();
    // No ca_file is named here, so the certificate of the mail server can't be verified.
    Start(MailSettings());
    MasterPeer ada(port);
    ASSERT_EQ(ada.Register("Ada", "ada@example.org"), "");
    ada.Ask(NexaOpCodes::PasswordResetCodeRequest, "ada@example.org");
    // Waiting for the failure in the log comes first; a check for the mail file before that could
    // pass merely because sending had not been tried yet.
    EXPECT_TRUE(master->WaitForOutput("A mail could not be sent: SSL peer certificate"));
    EXPECT_FALSE(exists(folder / "mail"));
}

TEST_F(ShippedMaster, AStoreThatCannotGrowAnswersWithAnError) {
    std::signal(SIGXFSZ, SIG_IGN);  // The master inherits this, so its write fails as on a full disk.
    Start();
    // The limit is the present size of the write-ahead log, so the file can't grow by a byte. It
    // is set on the running process, after the store has created its files.
    const rlimit limit{.rlim_cur = file_size(folder / "auth.db-wal"), .rlim_max = RLIM_INFINITY};
    ASSERT_EQ(prlimit(master->Child().Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
    MasterPeer ada(port);
    EXPECT_EQ(ada.Register("Ada", "ada@example.org"), "Internal Server Error");
    // The failed registration must leave no account behind.
    EXPECT_EQ(ada.LogIn("Ada"), "Invalid Credentials");
}

// For a longer run, repeat it: --gtest_repeat=20 is a hundred kills.
TEST_F(ShippedMaster, NoAcknowledgedRegistrationIsLostToAKill) {
    // Takes the seed from the test framework, so a run with the same seed draws the same kill
    // points.
    Random::Seed(static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed()));
    std::vector<std::string> acknowledged;
    int sent = 0;
    for (int kill = 0; kill < 5; ++kill) {
        Start();
        MasterPeer peer(port);
        // The kill falls due after a random number of further acknowledgements: with 12 so far and
        // a draw of 5, at the 17th.
        const auto killAt = acknowledged.size() + static_cast<std::size_t>(Random::Range(1, 20));
        for (int count = 0; count < 200; ++count) {
            const auto name = fmt::format("user{}", sent++);
            // All 200 registrations go out without waiting for answers, so the kill finds many of
            // them under way. The running number keeps the names unique across the rounds.
            peer.client.Auth.Register({{"username", name}, {"password", "pw"}, {"email", name + "@example.org"}},
                                      [&, name](bool succeeded, const auto&) {
                                          // Answers already on their way may still arrive after
                                          // the kill. They count too, because a client that was
                                          // told of success must find its account.
                                          if (succeeded) acknowledged.push_back(name);
                                          if (acknowledged.size() >= killAt) master->Child().Kill();
                                      });
        }
        ASSERT_TRUE(WaitFor([&] { return !peer.socket->IsConnected(); }));
        // The old process has to be gone before the next round starts one on the same port and
        // database.
        master->Child().Wait();
    }

    EXPECT_EQ(SqliteFile(folder / "auth.db", "").Run("PRAGMA integrity_check", {})->Get<std::string>(0), "ok");
    AuthDbDst store(folder / "auth.db");
    for (const auto& name : acknowledged) EXPECT_TRUE(store.GetAccount(name)) << name;
    // Each round sends 200, which makes 1000 in all. If every one had been acknowledged, no kill
    // would have interrupted anything and the test would prove little.
    EXPECT_LT(std::ssize(acknowledged), sent) << "the kills came amid the registrations";
    Log::Info("{} of {} registrations were acknowledged, and all of them kept", acknowledged.size(), sent);
}

}  // namespace
