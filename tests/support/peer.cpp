/*
 * Forks a copy of the test's process for each peer and drives it over a socket pair. The test's
 * side posts a block with a function's address and its arguments; the copy runs that function in
 * Serve and answers with its logged errors, failed checks and result. Each block gets one answer,
 * so a Post must be matched by an AwaitReply before the next Call. Frames are posted to the peers
 * first and their answers collected afterwards.
 */
#include "support/peer.h"

#include <gtest/gtest-spi.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/math/random.h"
#include "engine/platform/files.h"
#include "engine/scene/frame_loop.h"

namespace {

/// All peers begin their frame before any is waited for, so they run side by side.
Event<> beginFrame;
Event<> endFrame;

void JoinFrameLoop() {
    // One hook serves the peers together, however many are made.
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    FrameLoop::EveryFrame(Phase::Draw, [] {
        beginFrame.Raise();
        endFrame.Raise();
    });
}

void SendBlock(int channel, net::ByteView block) {
    net::Writer framed;
    // A stream keeps no message borders, so the length goes first: a block of 10 bytes is sent as
    // 14.
    framed.Write(static_cast<std::uint32_t>(block.size()));
    framed.WriteRaw(block);
    // Writing to a dead peer must not raise SIGPIPE; its end shows when the answer is awaited.
    send(channel, framed.View().data(), framed.View().size(), MSG_NOSIGNAL);
}

/// Nothing once the other process has gone.
std::optional<net::Bytes> ReceiveBlock(int channel) {
    const auto fill = [channel](net::Bytes& bytes) {
        // One recv may bring only part of the block. An empty block needs no recv and succeeds at
        // once.
        for (std::size_t have = 0; have < bytes.size();) {
            const ssize_t count = recv(channel, bytes.data() + have, bytes.size() - have, 0);
            // Zero means that the other end is closed. An interrupted call is tried again, and its
            // -1 must not be added to `have`.
            if (count == 0 || (count < 0 && errno != EINTR)) return false;
            have += std::max<ssize_t>(count, 0);
        }
        return true;
    };
    net::Bytes size(sizeof(std::uint32_t));
    if (!fill(size)) return std::nullopt;
    net::Bytes block(net::Reader(size).Read<std::uint32_t>());
    return fill(block) ? std::optional(block) : std::nullopt;
}

/// What a peer has to tell after each task.
struct Reply {
    std::vector<std::string> errors;
    std::vector<std::string> failedChecks;
    net::Bytes result;

    auto Fields() { return std::tie(errors, failedChecks, result); }
};

// Keeps long messages within the longest string that the codec's limit allows.
std::string Shortened(std::string_view text) { return std::string(text.substr(0, net::kMaxStringBytes)); }

}  // namespace

Peer::Peer(std::string peerName) : name(std::move(peerName)) {
    JoinFrameLoop();
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("No socket pair");
    // Text still buffered would be copied into the new process and could be printed twice.
    std::fflush(nullptr);
    process = fork();
    if (process < 0) throw std::runtime_error("No process for " + name);
    const bool isChild = process == 0;
    // Each side keeps one end and closes the other. With a copy of the test's end still open, the
    // child would never see the connection close.
    channel = ends[isChild ? 1 : 0];
    close(ends[isChild ? 0 : 1]);
    // Serve never returns, so the copy does not go on to run the test itself.
    if (isChild) Serve();

    beginFrame.Add(*this, [this] {
        net::Writer frames;
        // The test's frame is shared out: 0.03 s with framesEachFrame at 3 makes three steps of
        // 0.01 s.
        frames.Write(Clock::RealDelta() / static_cast<float>(framesEachFrame));
        frames.Write(framesEachFrame);
        // The function has no captures, as only its address is sent; the length and count travel
        // as bytes.
        Post(
            [](net::Reader& request, net::Writer&) {
                const Seconds length(request.Read<float>());
                for (int left = request.Read<int>(); left > 0; --left) FrameLoop::Step(length);
            },
            frames.View());
    });
    endFrame.Add(*this, [this] { AwaitReply(); });
}

Peer::~Peer() {
    // Already ended by Kill, so there is nobody left to shut down.
    if (process == 0) return;
    // The way down is tested too.
    try {
        Run([] { FrameLoop::Shutdown(); });
    } catch (const std::exception& failure) {
        // A destructor must not throw, so a crash on the way down becomes a failed check.
        ADD_FAILURE() << failure.what();
    }
    Kill();
}

void Peer::Kill() {
    if (process == 0) return;
    // Without its handlers gone, the next frame would post to a closed channel.
    beginFrame.RemoveAllOf(*this);
    endFrame.RemoveAllOf(*this);
    kill(process, SIGKILL);
    // Waiting reaps the killed process, and the zero left behind makes a second Kill do nothing.
    waitpid(std::exchange(process, 0), nullptr, 0);
    close(std::exchange(channel, -1));
}

net::Bytes Peer::Call(Task task, net::ByteView request) {
    Post(task, request);
    return AwaitReply();
}

void Peer::Post(Task task, net::ByteView request) const {
    // A copy of a process has its functions at the same addresses.
    net::Writer block;
    block.Write(std::bit_cast<std::uintptr_t>(task));
    block.WriteRaw(request);
    SendBlock(channel, block.View());
}

net::Bytes Peer::AwaitReply() {
    const auto block = ReceiveBlock(channel);
    if (!block) {
        // Cleans up before throwing, so the destructor does not call a dead process.
        Kill();
        throw std::runtime_error(name + " has crashed");
    }
    auto reply = net::Reader(*block).Read<Reply>();
    // Logged again here, where the test can expect or reject them.
    for (const std::string& error : reply.errors) Log::Error("{}: {}", name, error);
    for (const std::string& check : reply.failedChecks) ADD_FAILURE() << name << ": " << check;
    return std::move(reply.result);
}

void Peer::Serve() {
    // The peer dies with the test's process, even when that is killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy inherits the frame hook and the handlers of peers made earlier; left in place, they
    // would make its own frames drive those peers.
    beginFrame.Clear();
    endFrame.Clear();
    setenv("CORDON_DATA_DIR", Files::InDataFolder(name).c_str(), 1);
    // The same name gives the same random numbers in each run, while differently named peers go
    // their own ways.
    Random::Seed(net::StableHash(name));

    Reply reply;
    // Errors are gathered into the reply that is sent next.
    const Log::Listener listener([&reply](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) reply.errors.push_back(Shortened(message));
    });
    while (const auto block = ReceiveBlock(channel)) {
        testing::TestPartResultArray checks;
        net::Writer result;
        try {
            // Failures would otherwise be recorded only in this copy of the test framework. This
            // catches those of the current thread.
            const testing::ScopedFakeTestPartResultReporter collector(&checks);
            net::Reader request(*block);
            // Reading the address leaves the reader at the arguments, which the task takes from
            // there.
            std::bit_cast<Task>(request.Read<std::uintptr_t>())(request, result);
        } catch (const std::exception& failure) {
            reply.failedChecks.emplace_back(failure.what());
        }
        for (int i = 0; i < checks.size(); ++i) {
            const testing::TestPartResult& check = checks.GetTestPartResult(i);
            // Whether an error was expected is for the test's own process to judge.
            const std::string_view file = check.file_name() ? check.file_name() : "";
            if (!check.failed() || file.ends_with("engine_test.cpp")) continue;
            reply.failedChecks.push_back(
                Shortened(fmt::format("{}:{}: {}", file, check.line_number(), check.message())));
        }
        reply.result = result.Take();
        net::Writer answer;
        // Leaves an empty reply behind, so nothing is reported twice.
        answer.Write(std::exchange(reply, {}));
        SendBlock(channel, answer.View());
    }
    // Skips the exit handlers and static destructors copied from the test's process.
    _exit(0);
}
