/*
 * Runs the real server program as a child process beside a Python script that acts as the client,
 * and judges the result from outside: the script's exit code, the server's output and the command
 * lines of its child processes. The fixture draws fresh ports for every test and hands them to the
 * server through its settings and to the scripts as arguments. Each test waits for the server's
 * own output before it starts the client, and reads the client's log only after the wait for its
 * exit has succeeded.
 */
#include <regex>

#include "engine/platform/log_cap.h"
#include "support/engine_test.h"
#include "support/ports.h"
#include "support/program.h"
#include "support/stepping.h"

namespace {

/// The shipped master and spawner, with a mail server, and one client with no rights that attacks them.
class HostileClient : public EngineTest {
protected:
    /// Debian's own interpreter, because the scripts' libraries are its packages.
    std::unique_ptr<Process> Python(const Files::Path& script, std::vector<std::string> arguments) const {
        // The list is taken by value so that the script's path can go in front; the interpreter
        // needs it before the script's own arguments.
        arguments.insert(arguments.begin(), (Files::Asset("").parent_path().parent_path() / "tests" / script).string());
        // The log is named after the script without its folder, so framework/smtp_server.py writes
        // smtp_server.log. The tests find hostile_client.log by this rule.
        return std::make_unique<Process>(
            Process::Options{.program = "/usr/bin/python3",
                             .arguments = arguments,
                             .workingFolder = folder,
                             .output = folder / script.filename().replace_extension(".log")});
    }

    static constexpr int kMaxProcesses = 3;
    const int port = FreePort();
    const int mailPort = FreePort();
    const int firstGamePort = FreePort(kMaxProcesses);
};

/// The ports that the running game servers were given.
std::vector<int> GamePorts(Program& service) {
    std::vector<int> ports;
    std::istringstream children(
        Files::Read(fmt::format("/proc/{0}/task/{0}/children", service.Child().Id())).value_or(""));
    // A child that ends between the two reads has no command line left. It then reads as empty and
    // adds no port.
    for (int child = 0; children >> child;) {
        auto line = Files::Read(fmt::format("/proc/{}/cmdline", child)).value_or("");
        // The kernel separates a command line's arguments with null characters. As spaces they let
        // the pattern below match the flag and its number as one piece of text.
        std::ranges::replace(line, '\0', ' ');
        std::smatch port;
        if (std::regex_search(line, port, std::regex("-nexaAssignedPort (\\d+)"))) ports.push_back(std::stoi(port[1]));
    }
    return ports;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(HostileClient, GetsNothingThroughAndTheMasterKeepsServingOthers) {
    const auto mailServer = Python("framework/smtp_server.py", {std::to_string(mailPort)});
    ASSERT_TRUE(WaitFor([&] { return exists(folder / "ready"); }));
    Program service({.folder = folder,
                     .arguments = {"-batchmode", "-nographics", "-nexaStartMaster", "-nexaStartSpawner"},
                     .settings = fmt::format("[master]\nport = {}\n[spawner]\nfirst_port = {}\nmax_processes = {}\n"
                                             "[mail]\nhost = '127.0.0.1'\nport = {}\nusername = 'postman'\n"
                                             "password = 'stamp'\nfrom = 'cordon@example.org'\nca_file = 'ca.pem'\n",
                                             port, firstGamePort, kMaxProcesses, mailPort)});
    ASSERT_TRUE(service.WaitForOutput("Spawner successfully created"));

    const auto client = Python("hosting/hostile_client.py", {std::to_string(port)});
    std::vector<int> ports;
    // Game servers may come and go while the client runs, so the ports are gathered at each poll
    // and not once at the end. The exit code is looked at last, so the final poll gathers too.
    ASSERT_TRUE(WaitFor(
        [&] {
            for (const int gamePort : GamePorts(service)) {
                if (std::ranges::count(ports, gamePort) == 0) ports.push_back(gamePort);
            }
            return client->ExitCode().has_value();
        },
        300s));
    const auto said = Files::Read(folder / "hostile_client.log").value_or("");
    EXPECT_EQ(client->ExitCode(), 0) << said;
    Log::Info("{}", said);
    // With a first port of 7000 and three processes, 7000 to 7002 pass and 7003 fails.
    for (const int gamePort : ports) {
        EXPECT_GE(gamePort, firstGamePort);
        EXPECT_LT(gamePort, firstGamePort + kMaxProcesses) << "a game server took a port past the spawner's range";
    }

    const auto output = service.Output();
    // The bound is read from the cap's defaults, so it follows them when they change.
    EXPECT_LE(Count(output, "Error while handling a message from Client"), LogCap::Sizes{}.linesPerSource);
    // Whatever its connections, an address's lines of a minute; its count comes when the minute is over.
    EXPECT_LE(Count(output, "WS Failed parsing an incoming message"), LogCap::Sizes{}.linesPerSource);
}

/// The lobbies' master, where one client sets the texts that others are shown.
TEST_F(HostileClient, ShowsOthersNoTextThatBreaksTheirLinesOrPosesAsAnother) {
    // No spawner is started here, so the settings carry the master's port alone.
    Program master({.folder = folder,
                    .arguments = {"-batchmode", "-nographics", "-scene", "Demo-Master", "-nexaStartMaster"},
                    .settings = fmt::format("[master]\nport = {}\n", port)});
    ASSERT_TRUE(master.WaitForOutput("Started on port"));

    const auto client = Python("hosting/hostile_client.py", {std::to_string(port), "texts"});
    ASSERT_TRUE(WaitFor([&] { return client->ExitCode().has_value(); }, 120s));
    const auto said = Files::Read(folder / "hostile_client.log").value_or("");
    EXPECT_EQ(client->ExitCode(), 0) << said;
    Log::Info("{}", said);
}

}  // namespace
