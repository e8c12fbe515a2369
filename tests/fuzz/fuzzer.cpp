/*
 * Runs a target on a corpus of inputs and then on mutations of them, breeding from those that
 * reach new code. While the target runs, the coverage hook marks pairs of consecutive blocks in a
 * table shared by the whole process, and an input that raises the count of marked pairs joins the
 * corpus. In builds without the hook's calls the count stays at 0, so mutations are bred from the
 * starting corpus alone.
 */
#include "fuzz/fuzzer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/math/random.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace {

constexpr int kMutationsInATest = 400;
constexpr std::size_t kLongestInput = 2048;

// Edges are hashed into about four million slots. Two edges that share a slot count as one, which
// can hide a discovery but never invents one.
constexpr std::size_t kEdgeSlots = 1 << 22;
bool edgeSeen[kEdgeSlots];
std::size_t edgesSeen = 0;
// Set per thread, so blocks run by other threads are not counted and the unguarded table has one
// writer.
thread_local bool watching = false;
thread_local std::uintptr_t previousBlock = 0;

/// Counts, lengths and floats at which code tends to break.
constexpr std::uint32_t kSharpValues[] = {0,
                                          1,
                                          2,
                                          3,
                                          5,
                                          7,
                                          100,
                                          255,
                                          32767,
                                          65535,
                                          0x7FFFFFFF,
                                          0x80000000,
                                          0xFFFFFFFF,
                                          std::bit_cast<std::uint32_t>(1.f),
                                          std::bit_cast<std::uint32_t>(-1.f),
                                          std::bit_cast<std::uint32_t>(800.f),
                                          std::bit_cast<std::uint32_t>(1e9f),
                                          std::bit_cast<std::uint32_t>(3e38f),
                                          std::bit_cast<std::uint32_t>(-3e38f)};

void Mutate(FuzzInput& input, const FuzzInput& other, RandomSource& chance) {
    const auto below = [&](std::size_t count) {
        return static_cast<std::size_t>(chance.Range(0, static_cast<int>(count)));
    };
    if (input.empty()) input.push_back(0);
    const std::size_t at = below(input.size());
    // A run of 1 to 16 bytes, cut short at the end of the input: at index 8 of 10 bytes it is at
    // most 2 long.
    const std::size_t length = std::min(1 + below(16), input.size() - at);
    switch (below(7)) {
        case 0: input[at] ^= 1 << below(8); break;
        case 1: input[at] = static_cast<std::uint8_t>(chance.Bits()); break;
        case 2: input[at] = static_cast<std::uint8_t>(input[at] + chance.Range(-4, 5)); break;
        case 3: input.erase(input.begin() + at, input.begin() + at + length); break;
        case 4: input.insert(input.begin() + at, length, input[at]); break;
        case 5: {
            const std::uint32_t value = kSharpValues[below(std::size(kSharpValues))];
            // Half the time the bytes are swapped, so that readers of either byte order meet the
            // sharp value.
            const std::uint32_t bytes = below(2) == 0 ? value : __builtin_bswap32(value);
            // Near the end the input grows to hold all four bytes: a value put at index 8 of 10
            // bytes makes it 12 long.
            input.resize(std::max(input.size(), at + sizeof bytes));
            std::memcpy(&input[at], &bytes, sizeof bytes);
            break;
        }
        default: {
            const std::size_t from = below(other.size());
            input.insert(input.begin() + at, other.begin() + from,
                         other.begin() + from + below(other.size() - from + 1));
        }
    }
    input.resize(std::min(input.size(), kLongestInput));
}

/// Writes the inputs that reached new code into the folder `name`.found/, each named by its content, so that the
/// ones worth replaying can be moved into the cases.
void KeepFound(const std::string& name, std::span<const FuzzInput> found) {
    const std::filesystem::path folder = name + ".found";
    std::filesystem::create_directories(folder);
    for (const FuzzInput& input : found) {
        // This is the 64-bit FNV-1a hash, so the same content gets the same file name in a later
        // run.
        std::uint64_t hash = 14695981039346656037u;
        for (const std::uint8_t byte : input) hash = (hash ^ byte) * 1099511628211u;
        std::ofstream(folder / fmt::format("{:016x}", hash), std::ios::binary) << TextOf(input);
    }
}

}  // namespace

/// The compiler calls this in every basic block of the "fuzz" preset.
extern "C" [[gnu::no_sanitize_coverage, gnu::no_sanitize("address", "undefined")]] void __sanitizer_cov_trace_pc() {
    // The function is exempt from coverage because its own blocks would otherwise call it again
    // without end.
    if (!watching) return;
    const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    // The factor makes the order matter: going from block A to B lands in a different slot than B
    // to A, barring collisions.
    bool& seen = edgeSeen[(block ^ previousBlock * 31) % kEdgeSlots];
    previousBlock = block;
    edgesSeen += seen ? 0 : 1;
    seen = true;
}

void Fuzz(const std::string& name, std::vector<FuzzInput> corpus, const std::function<void(const FuzzInput&)>& target) {
    const char* seconds = std::getenv("CORDON_FUZZ_SECONDS");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds ? std::atoi(seconds) : 0);
    const auto reachesNewCode = [&](const FuzzInput& input) {
        // The temporary stream is closed at the end of this statement, so the input is on disk
        // before the target can crash.
        if (seconds != nullptr) std::ofstream(name + ".input", std::ios::binary) << TextOf(input);
        const std::size_t before = edgesSeen;
        watching = true;
        target(input);
        watching = false;
        return edgesSeen > before;
    };

    std::error_code noCases;
    // With the error code given, a missing folder yields no files instead of an exception.
    for (const auto& file : std::filesystem::directory_iterator(Files::Asset("../tests/fuzz/cases") / name, noCases)) {
        corpus.push_back(InputOf(Files::Read(file).value()));
    }
    // The starting inputs run first so that their edges are already marked. Otherwise the first
    // mutations would seem to have found them.
    for (const FuzzInput& input : corpus) {
        if (!testing::Test::HasFailure()) reachesNewCode(input);
    }
    const std::size_t known = corpus.size();

    // The fixed seed repeats the same mutations in ordinary runs, while a timed run takes a new
    // seed from the clock.
    RandomSource chance(seconds ? deadline.time_since_epoch().count() : 1);
    const auto any = [&] { return corpus[chance.Range(0, static_cast<int>(corpus.size()))]; };
    int runs = 0;
    // At least 400 mutations run even when the deadline has passed, and a failure ends the loop at
    // once.
    for (; !testing::Test::HasFailure() && (runs < kMutationsInATest || std::chrono::steady_clock::now() < deadline);
         ++runs) {
        FuzzInput input = any();
        for (int changes = chance.Range(1, 5); changes > 0; --changes) Mutate(input, any(), chance);
        if (reachesNewCode(input)) corpus.push_back(input);
    }
    Log::Info("Fuzzed {}: {} runs, {} inputs kept, {} edges", name, runs, corpus.size(), edgesSeen);
    if (seconds != nullptr) KeepFound(name, std::span(corpus).subspan(known));
}
