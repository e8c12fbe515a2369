/*
 * Starts a master server as a program of its own, logs ten thousand guests in to it from four
 * threads, and reports its speed, its memory and its idle processor time. Each thread drives one
 * Crowd, which no other thread uses meanwhile. A guest connects, sends the crowd's public key,
 * decrypts the AES key that comes back and logs in with it. The idle readings come before any
 * guest connects, and the reply times after all have logged in, from the first crowd alone.
 */
#include <sys/resource.h>

#include <future>
#include <thread>

#include "bench/bench.h"
#include "framework/core/security/crypto.h"
#include "framework/core/transport/peer_ws.h"
#include "support/master_test.h"
#include "support/program.h"

using namespace Lattice;
using Steady = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

namespace {

// Has to divide evenly by kThreads: each crowd logs in 2500.
constexpr int kGuests = 10'000;
/// A guest's own share of the cryptography costs as much as the master's, so one thread could not keep it busy.
constexpr int kThreads = 4;
/// Of each thread. Enough to cover the delay with which the master answers a new connection.
constexpr int kLoggingInAtOnce = 300;
// At one every 2 ms these take about four seconds to send. Each comes from a different guest, so a
// crowd must hold at least this many.
constexpr int kProbes = 2000;
constexpr auto kProbeInterval = 2ms;
// For each call of PollUntil, so logging in and probing each have the whole of it.
constexpr auto kDeadline = 120s;
constexpr auto kIdleSpan = 4s;

/// One thread's guests, on bare sockets: the usual client belongs to the main thread.
class Crowd {
public:
    // Tops the crowd up so that at most 300 guests are still on their way in. With 1000 logged in
    // there may be 1300 guests; with 2300 the count itself, 2500, is the limit.
    void LogIn(int port, int count) {
        PollUntil([&] {
            while (std::ssize(guests) < std::min(count, loggedIn + kLoggingInAtOnce)) Add(port);
            return loggedIn == count;
        });
    }

    /// The round trips of requests that guests send one after another, without waiting for each other.
    std::vector<double> Probe() {
        std::vector<double> trips;
        auto due = Steady::now();
        std::size_t sent = 0;
        PollUntil([&] {
            // `due` moves by the interval and not to the present moment, so a late poll sends
            // everything that has fallen due and the average rate holds.
            for (; sent < kProbes && due <= Steady::now(); due += kProbeInterval) {
                auto& guest = *guests.at(sent++);
                // Takes the place of the handler from Add, which a guest no longer needs once it
                // is logged in.
                guest.onMessage = [&trips, start = Steady::now()](ByteView) {
                    trips.push_back(Milliseconds(Steady::now() - start).count());
                };
                Request(guest, NexaOpCodes::GetLoggedInCount, {});
            }
            return trips.size() == kProbes;
        });
        return trips;
    }

private:
    static void Request(WebSocket& guest, NexaOpCodes opCode, Payload payload) {
        Message request(opCode, std::move(payload));
        // One id will do, as a guest sends its next request only after the reply to its last.
        request.AckRequestId = 1;
        guest.Send(request.ToBytes());
    }

    void Add(int port) {
        // The handlers below keep this reference. It outlives the growth of the vector, which
        // moves the shared pointers but not the sockets.
        auto& guest = *guests.emplace_back(pump.Connect("127.0.0.1", port, kServicePath));
        guest.onOpen = [this, &guest] { Request(guest, NexaOpCodes::AesKeyRequest, publicKey); };
        guest.onClose = [](const std::string& error) { throw std::runtime_error("A guest was dropped: " + error); };
        guest.onMessage = [this, &guest](ByteView frame) {
            const auto reply = MessageHelper::FromBytes(frame, nullptr).value();
            if (reply.Status != ResponseStatus::Success) throw std::runtime_error(Summary(reply));
            // Two replies come here, first the key and then the login, and the code tells them
            // apart.
            if (reply.OpCode == OpCodeValue(NexaOpCodes::LogIn).value) {
                ++loggedIn;
                return;
            }
            auto key = keyPair.Decrypt(reply.AsBytes());
            std::erase(key, 0);  // From UTF-16.
            Request(guest, NexaOpCodes::LogIn,
                    NexaSecurity::EncryptAES(ToBytes(StringDictionary{{AuthKeys::Guest, ""}}), DecodeText(key)));
        };
    }

    void PollUntil(const std::function<bool()>& done) {
        // `done` does work as well as test: it adds guests or sends probes, and is called before
        // each poll.
        for (const auto end = Steady::now() + kDeadline; !done(); std::this_thread::sleep_for(200us)) {
            if (Steady::now() > end) throw std::runtime_error("The master did not answer in time");
            pump.Poll(5ms);
        }
    }

    // Must be declared before publicKey, which is initialised from it.
    const Crypto::RsaKeyPair keyPair{512};
    const std::string publicKey = keyPair.PublicKey().ToXml();
    WebSocketPump pump;
    std::vector<std::shared_ptr<WebSocket>> guests;
    int loggedIn = 0;
};

using Master = EngineTest;

TEST_F(Master, TenThousandGuests) {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    // Each guest takes a descriptor here and another in the master. The limit is raised before the
    // master starts, because a child process inherits it.
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);

    const int port = FreePort();
    Program master(
        {.folder = folder,
         .arguments = {"-batchmode", "-nographics", "-nexaStartMaster", "-nexaMasterPort", std::to_string(port)}});
    ASSERT_TRUE(master.WaitForOutput("Started on port"));
    // The baseline for the memory of each guest, so it is read while there are none.
    const double emptyKb = bench::ResidentKb(master.Child().Id());
    const auto idleCpu = bench::ProcessCpuTime(master.Child().Id());
    const auto idleFrom = Steady::now();
    std::this_thread::sleep_for(kIdleSpan);
    const double idleCpuMsEachSecond = (bench::ProcessCpuTime(master.Child().Id()) - idleCpu).count() /
                                       std::chrono::duration<double>(Steady::now() - idleFrom).count();

    std::array<Crowd, kThreads> crowds;
    std::vector<std::future<void>> loggingIn;
    const auto start = Steady::now();
    for (auto& crowd : crowds)
        loggingIn.push_back(std::async(std::launch::async, &Crowd::LogIn, &crowd, port, kGuests / kThreads));
    // Waits for each thread, and throws here whatever its crowd threw.
    for (auto& thread : loggingIn) thread.get();
    const std::chrono::duration<double> took = Steady::now() - start;

    auto trips = crowds.front().Probe();
    std::ranges::sort(trips);
    bench::Report("master_kb_per_guest", (bench::ResidentKb(master.Child().Id()) - emptyKb) / kGuests);
    bench::Report("master_reply_p50_ms", trips.at(trips.size() / 2));
    // Of 2000 sorted trips this is the one at index 1980, and the median is at 1000.
    bench::Report("master_reply_p99_ms", trips.at(trips.size() * 99 / 100));
    bench::Report("master_idle_cpu_ms_per_s", idleCpuMsEachSecond);
    bench::Report("guest_logins_per_s", kGuests / took.count());
}

}  // namespace
