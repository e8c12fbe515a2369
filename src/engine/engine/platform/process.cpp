/*
 * Starts a program by fork and exec, and keeps its exit code once it has been reaped. All strings
 * and pointer arrays are built before the fork, since the child of a process with several threads
 * may find the allocator locked.
 */
#include "engine/platform/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace {

// An inherited entry whose name is in `extra` is dropped, so that no such name occurs twice.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& extra) {
    std::vector<std::string> entries;
    for (char** inherited = environ; *inherited != nullptr; ++inherited) {
        const std::string entry = *inherited;
        if (!extra.contains(entry.substr(0, entry.find('=')))) entries.push_back(entry);
    }
    for (const auto& [name, value] : extra) entries.push_back(name + "=" + value);
    return entries;
}

// The pointers lead into `words`, which must outlive them unchanged.
std::vector<char*> NullTerminated(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Runs in the forked child, so it allocates nothing. Returns only on failure, with `errno` set.
void BecomeChild(const Process::Options& options, char** arguments, char** environment, pid_t parent) {
    // A parent that died before `prctl` took effect would send no signal, hence the second test.
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) return;
    if (!options.output.empty()) {
        const int file = open(options.output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (file < 0 || dup2(file, STDOUT_FILENO) < 0 || dup2(file, STDERR_FILENO) < 0) return;
    }
    if (!options.workingFolder.empty() && chdir(options.workingFolder.c_str()) != 0) return;
    // Sockets that a library opened must not stay bound through the child.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    execvpe(arguments[0], arguments, environment);
}

}  // namespace

Process::Process(const Options& options) {
    std::vector<std::string> words = options.arguments;
    // Made absolute here, because the child changes its folder before it executes the program.
    words.insert(words.begin(), options.program.has_parent_path() ? absolute(options.program) : options.program);
    std::vector<std::string> entries = EnvironmentWith(options.environment);
    auto arguments = NullTerminated(words);
    auto environment = NullTerminated(entries);

    // The child reports a failed start through this pipe; a successful one just closes it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), words[0]);
    const pid_t parent = getpid();
    id = fork();
    if (id == 0) {
        BecomeChild(options, arguments.data(), environment.data(), parent);
        const int failure = errno;
        _exit(write(report[1], &failure, sizeof failure) > 0 ? 127 : 126);
    }
    // When the fork failed, the read below finds the pipe at its end and leaves this value as it
    // is.
    int failure = id < 0 ? errno : 0;
    // Must come before the read, which would otherwise wait forever on the parent's own writing
    // end.
    close(report[1]);
    while (read(report[0], &failure, sizeof failure) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (failure == 0) return;
    // The destructor does not run when a constructor throws, so the failed child is reaped here.
    if (id > 0) Wait();
    throw std::system_error(failure, std::generic_category(), words[0]);
}

Process::~Process() {
    Kill();
    Wait();
}

void Process::Reap(int waitFlags) {
    // Once reaped, the id may belong to another process, so neither waiting nor signalling uses it
    // again.
    if (exitCode) return;
    int status = 0;
    const pid_t ended = waitpid(id, &status, waitFlags);
    // A child ended by SIGKILL, number 9, gives 137.
    if (ended == id) exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Any other failure also sets a code, or `Wait` would loop forever.
    if (ended < 0 && errno != EINTR) exitCode = -1;
}

std::optional<int> Process::ExitCode() {
    Reap(WNOHANG);
    return exitCode;
}

int Process::Wait() {
    while (!exitCode) Reap(0);
    return *exitCode;
}

void Process::Signal(int number) {
    if (!exitCode) kill(id, number);
}

void Process::Terminate() { Signal(SIGTERM); }

void Process::Kill() { Signal(SIGKILL); }
