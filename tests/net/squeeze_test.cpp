/*
 * Checks that runs of framed messages come back byte for byte after range coding, that a run which
 * does not shrink stays raw, and that one size bound holds for both squeezing and opening. Open
 * walks a finished packet down to its plain messages, so a test can compare them with what it put
 * in. Coded drives ENet's coder directly and can thus build bodies past the bound, which Squeeze
 * refuses to make.
 */
#include "net/squeeze.h"

#include <enet/enet.h>
#include <gmock/gmock.h>

#include "engine/math/random.h"
#include "net/session/messages.h"

namespace {

using net::Bytes;
using net::MessageKind;

/// Every message of a packet as it was framed before it was squeezed, and how many squeezed runs held them.
struct Opened {
    std::vector<Bytes> messages;
    int squeezed = 0;
};

// Each message is a kind byte, a compact length and that many bytes of body. A squeezed body holds
// framed messages again, so it is opened by recursion into the same list; that keeps packet order,
// as a run of A and B followed by C gives A, B, C.
void Open(net::ByteView packet, Opened& opened) {
    for (net::Reader reader(packet); !reader.AtEnd();) {
        const auto kind = static_cast<MessageKind>(reader.Read<std::uint8_t>());
        net::Reader body(reader.ReadRaw(reader.ReadCompact()));
        if (kind == MessageKind::Squeezed) {
            ++opened.squeezed;
            Open(net::Unsqueeze(body.Rest()), opened);
        } else {
            opened.messages.push_back(net::Framed(kind, body.Rest()));
        }
    }
}

// The id keeps one message distinct from another, while forty 16-bit values running 0, 1, 2, 3
// over and over make the body shrink well.
Bytes Repetitive(std::uint32_t id) {
    net::Writer body;
    body.WriteCompact(id);
    for (int i = 0; i < 40; ++i) body.Write(static_cast<std::uint16_t>(i % 4));
    return body.Take();
}

TEST(Squeeze, AnOutboxSqueezesTheRunsThatShrinkAndKeepsEveryMessageInItsPlace) {
    RandomSource chance(5);
    Bytes noise(200);
    for (auto& byte : noise) byte = static_cast<std::uint8_t>(chance.Range(0, 255));
    const Bytes shared = net::Framed(MessageKind::Changes, Repetitive(9));
    const std::optional<Bytes> sharedSqueezed = net::Squeeze(shared);
    ASSERT_TRUE(sharedSqueezed);

    net::Outbox squeezing(true);
    net::Outbox plain;
    std::vector<Bytes> given;
    // Feeds both outboxes alike and notes the plain frame that Open should give back.
    const auto add = [&](MessageKind kind, const Bytes& body) {
        squeezing.Add(kind, body);
        plain.Add(kind, body);
        given.push_back(net::Framed(kind, body));
    };
    add(MessageKind::Call, Repetitive(1));
    add(MessageKind::Spawn, Repetitive(2));
    // One outbox takes the shared run already squeezed and the other takes it raw; the raw frame
    // is what is expected, since Open unfolds the squeezed one.
    squeezing.AddFramed(*sharedSqueezed);
    plain.AddFramed(shared);
    given.push_back(shared);
    add(MessageKind::Call, noise);
    squeezing.AddFramed(*sharedSqueezed);
    plain.AddFramed(shared);
    given.push_back(shared);

    const std::vector<Bytes> packets = squeezing.Take();
    ASSERT_EQ(packets.size(), 1U);
    Opened opened;
    Open(packets.front(), opened);
    EXPECT_EQ(opened.messages, given);
    // The two calls and the spawn, and the shared message twice; the noise went as it was.
    EXPECT_EQ(opened.squeezed, 3);
    // The product comes before the division, as 3 / 4 alone is 0 in integers.
    EXPECT_LT(packets.front().size(), plain.Take().front().size() * 3 / 4);
}

TEST(Squeeze, EachRunIsCodedAsItselfWhenOthersOfItsLengthCameBefore) {
    // Runs of one length that differ in one byte, some of them again after others, and after a long one.
    std::vector<Bytes> runs;
    for (std::uint32_t id = 0; id < 12; ++id) runs.push_back(net::Framed(MessageKind::Call, Repetitive(id)));
    // Noise as long as the other runs, so that length alone cannot tell them apart.
    const Bytes noise = [&runs] {
        RandomSource chance(9);
        Bytes bytes(runs.front().size());
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(chance.Range(0, 255));
        return bytes;
    }();
    const Bytes longRun(5000, 3);
    const std::vector<const Bytes*> order{&runs[0], &runs[1],  &runs[0], &noise,   &runs[1],  &longRun, &runs[0],
                                          &runs[2], &runs[3],  &runs[4], &runs[5], &runs[6],  &runs[7], &runs[8],
                                          &runs[9], &runs[10], &runs[0], &noise,   &runs[11], &runs[1]};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Bytes& run = *order[i];
        const std::optional<Bytes> squeezed = net::Squeeze(run);
        // Compared by address, which is why the order holds pointers. Noise does not shrink, so
        // Squeeze gives nothing and there is nothing to open.
        if (&run == &noise) {
            EXPECT_FALSE(squeezed) << i;
            continue;
        }
        ASSERT_TRUE(squeezed) << i;
        // Squeeze returns a whole framed message, so kind and length must be read off before the
        // body goes to Unsqueeze.
        net::Reader reader(*squeezed);
        ASSERT_EQ(static_cast<MessageKind>(reader.Read<std::uint8_t>()), MessageKind::Squeezed);
        EXPECT_EQ(net::Unsqueeze(reader.ReadRaw(reader.ReadCompact())), run) << i;
    }
}

/// The body of the `Squeezed` message that a run would travel in, within the bound or not.
Bytes Coded(const Bytes& run) {
    const std::unique_ptr<void, decltype(&enet_range_coder_destroy)> coder(enet_range_coder_create(),
                                                                           &enet_range_coder_destroy);
    // The output may grow no longer than the input. ENet returns 0 when the code does not fit,
    // which would leave an empty body here.
    Bytes coded(run.size());
    // ENetBuffer wants a mutable pointer, though the coder only reads from it.
    ENetBuffer buffer{.data = const_cast<std::uint8_t*>(run.data()), .dataLength = run.size()};
    coded.resize(enet_range_coder_compress(coder.get(), &buffer, 1, run.size(), coded.data(), run.size()));
    return coded;
}

TEST(Squeeze, NothingPastTheBoundIsSqueezedOrOpened) {
    // Equal bytes shrink well, so the run one byte longer can be refused only for its length.
    const Bytes longest(net::kMostUnsqueezedBytes, 7);
    const Bytes tooLong(net::kMostUnsqueezedBytes + 1, 7);
    EXPECT_TRUE(net::Squeeze(longest));
    EXPECT_FALSE(net::Squeeze(tooLong));
    EXPECT_EQ(net::Unsqueeze(Coded(longest)), longest);
    EXPECT_THROW(net::Unsqueeze(Coded(tooLong)), net::WireError);
    EXPECT_THROW(net::Unsqueeze(Coded(Bytes(4 * net::kMostUnsqueezedBytes, 7))), net::WireError);
    EXPECT_THROW(net::Unsqueeze({}), net::WireError);
}

}  // namespace
