#include "net/codec.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using net::Bytes;

enum class Kind { Last = 14 };

struct Ping {
    std::uint32_t sender = 0;
    std::optional<std::string> note;
    auto Fields() { return std::tie(sender, note); }
    bool operator==(const Ping&) const = default;
};

template <class T>
void ExpectForm(const T& value, const Bytes& bytes) {
    net::Writer writer;
    writer.Write(value);
    EXPECT_EQ(writer.Take(), bytes);
    net::Reader reader(bytes);
    EXPECT_TRUE(reader.Read<T>() == value);
    EXPECT_TRUE(reader.AtEnd());
}

template <class T>
void ExpectRefused(const Bytes& bytes) {
    EXPECT_THROW(net::Reader(bytes).Read<T>(), net::WireError) << testing::PrintToString(bytes);
}

TEST(Codec, ValuesHaveTheirByteForms) {
    ExpectForm(true, {1});
    ExpectForm(std::int16_t{-2}, {0xFE, 0xFF});
    ExpectForm(0x01020304U, {4, 3, 2, 1});
    ExpectForm(Kind::Last, {14, 0, 0, 0});
    ExpectForm(1.0F, {0, 0, 0x80, 0x3F});
    ExpectForm(kNoRotation, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F});
    ExpectForm(kClear, Bytes(16));
    ExpectForm(std::string("é"), {3, 0, 0xC3, 0xA9});
    ExpectForm(std::vector<Ping>{{7, "a"}}, {1, 0, 0, 0, 1, 7, 0, 0, 0, 2, 0, 'a'});
}

TEST(Codec, NullIsNotEmpty) {
    ExpectForm(std::optional<std::string>(), {0, 0});
    ExpectForm(std::optional<std::string>(""), {1, 0});
    ExpectForm(std::optional<std::vector<int>>(), {0xFF, 0xFF, 0xFF, 0xFF});
    ExpectForm(std::optional(std::vector<int>()), {0, 0, 0, 0});
    ExpectForm(std::optional<Ping>(), {0});
}

template <class T>
std::size_t ExpectChangeComesBack(const T& before, const T& after) {
    net::Writer writer;
    writer.WriteDelta(after, before);
    net::Reader reader(writer.View());
    T read{};
    reader.ReadDelta(read, before);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(net::WordsOf(read), net::WordsOf(after)) << testing::PrintToString(writer.View());
    return writer.View().size();
}

TEST(Codec, AChangeIsEachWordsStepFromTheValueBefore) {
    const Vector3 before{20.5F, 1, -3};
    const Vector3 after{20.75F, 1, -3};
    net::Writer writer;
    writer.WriteDelta(after, before);
    // 20.5 and 20.75 are 2^17 apart in their bits: three bytes, and a zero for each part that stayed.
    EXPECT_EQ(writer.View().size(), 5U);
    net::Reader reader(writer.View());
    Vector3 read;
    reader.ReadDelta(read, before);
    EXPECT_EQ(read, after);
    EXPECT_TRUE(reader.AtEnd());

    // The same bits on another base make another value: only what every receiver has may be the base.
    net::Reader elsewhere(writer.View());
    elsewhere.ReadDelta(read, Vector3(1, 1, 1));
    EXPECT_NE(read, after);
}

TEST(Codec, EveryChangeComesBackBitForBit) {
    // Steps down and up, across zero, to and from the extremes, and the sign of a zero.
    EXPECT_EQ(ExpectChangeComesBack(40, 39), 1U);
    ExpectChangeComesBack(-5, 7);
    ExpectChangeComesBack(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ExpectChangeComesBack(0U, ~0U);
    ExpectChangeComesBack(0.0F, -0.0F);
    ExpectChangeComesBack(-1e-40F, 3e38F);
    ExpectChangeComesBack(Color(1, 0, 0, 1), kClear);

    // A rotation's fourth part is told from the other three where the rotation stays unit length, whichever its sign.
    const Quaternion turned = Euler(10, 31, 0);
    EXPECT_LE(ExpectChangeComesBack(Euler(10, 30, 0), turned), 4U * 3 + 1);
    EXPECT_LE(ExpectChangeComesBack(-Euler(10, 30, 0), -turned), 4U * 3 + 1);
    ExpectChangeComesBack(Euler(0, 170, 0), Euler(0, 190, 0));
    // Nor does it have to be: no rotation at all, or one that was never normalised.
    ExpectChangeComesBack(Quaternion(0, 0, 0, 0), kNoRotation);
    ExpectChangeComesBack(kNoRotation, Quaternion(0, 0, 0, 0));
    ExpectChangeComesBack(Quaternion(3, 4, -5, 6), Quaternion(2, 0.5F, 0, -7));
}

/// How many bytes the last of these changes of a steadily moving value takes, each at its frame, among a frame's
/// changes or on its own. Host and client each keep their pace, and the client must get every value.
std::size_t LastChangeBytes(const std::vector<std::pair<int, net::ChangeFrame>>& changes) {
    net::Pace<Vector3> hostPace, clientPace;
    Vector3 hostSent{}, clientSent{};
    std::size_t bytes = 0;
    for (const auto& [frame, told] : changes) {
        const Vector3 now(100 + 0.25F * static_cast<float>(frame), 7, -50 - 0.5F * static_cast<float>(frame));
        net::Writer writer;
        writer.WriteDelta(now, hostPace.Likely(hostSent, told));
        hostPace.Passed(hostSent, told);
        hostSent = now;
        net::Reader reader(writer.View());
        Vector3 arrived;
        reader.ReadDelta(arrived, clientPace.Likely(clientSent, told));
        clientPace.Passed(clientSent, told);
        clientSent = arrived;
        EXPECT_EQ(arrived, now) << frame;
        bytes = writer.View().size();
    }
    return bytes;
}

TEST(Codec, AValueThatMovesOnIsToldFromWhereItWasGoing) {
    using Changes = std::vector<std::pair<int, net::ChangeFrame>>;
    // The first change steps from the value alone; after two the pace is known, at one frame a change or more.
    EXPECT_GT(LastChangeBytes({{0, {}}, {1, 1}}), 3U);
    EXPECT_EQ(LastChangeBytes({{0, {}}, {1, 1}, {2, 2}, {3, 3}}), 3U);
    EXPECT_EQ(LastChangeBytes({{0, {}}, {1, 1}, {3, 3}, {4, 4}}), 3U);
    EXPECT_EQ(LastChangeBytes({{0, {}}, {254, 254}, {255, 255}, {257, 1}}), 3U);
    // Not from a change that went on its own, nor over more than a few frames.
    EXPECT_GT(LastChangeBytes({{0, {}}, {1, 1}, {2, {}}, {3, 3}}), 3U);
    EXPECT_GT(LastChangeBytes({{0, {}}, {1, 1}, {2, 2}, {7, 7}}), 3U);
    EXPECT_GT(LastChangeBytes(Changes{{0, {}}, {1, 1}, {1, 1}, {2, 2}}), 3U);
}

TEST(Codec, AnIndexAndAMaskShareAByteWhereBothAreSmall) {
    struct Case {
        std::uint32_t index;
        std::uint64_t mask;
        Bytes form;
    };
    const std::vector<Case> cases = {
        {0, 1, {0x08}},
        {6, 0xF, {0x7E}},
        {1, 0x10, {0x81, 0x01}},
        {7, 1, {0x0F, 0x00}},
        {300, 0x3, {0x1F, 0xA5, 0x02}},
        {2, ~0ULL, {0xFA, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
    };
    for (const auto& [index, mask, form] : cases) {
        net::Writer writer;
        writer.WriteIndexAndMask(index, mask);
        EXPECT_EQ(writer.Take(), form) << index;
        net::Reader reader(form);
        EXPECT_EQ(reader.ReadIndexAndMask(), std::pair(index, mask));
        EXPECT_TRUE(reader.AtEnd());
    }
    EXPECT_THROW(net::Reader(Bytes{0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F}).ReadIndexAndMask(),
                 net::WireError);
    EXPECT_THROW(net::Reader(Bytes{0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).ReadIndexAndMask(), net::WireError);
}

TEST(Codec, BadDataIsRefused) {
    ExpectRefused<int>({1, 2, 3});
    ExpectRefused<std::string>({5, 0, 'a'});
    ExpectRefused<std::vector<std::uint8_t>>({0xFF, 0xFF, 0xFF, 0x7F, 1});
    ExpectRefused<std::vector<std::uint8_t>>({0xFE, 0xFF, 0xFF, 0xFF});
    ExpectRefused<float>({0, 0, 0x80, 0x7F});
    ExpectRefused<Vector3>({0, 0, 0, 0, 0, 0, 0xC0, 0x7F, 0, 0, 0, 0});
    ExpectRefused<Ping>({0});

    // A change that makes no finite number, and a compact number that runs past its width or does not end.
    float number = 0;
    EXPECT_THROW(net::Reader(Bytes{0x80, 0x80, 0x80, 0x80, 0x08}).ReadDelta(number, 1.0F), net::WireError);
    Quaternion rotation;
    EXPECT_THROW(net::Reader(Bytes{0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x08}).ReadDelta(rotation, kNoRotation),
                 net::WireError);
    EXPECT_THROW(net::Reader(Bytes{0x80, 0x80, 0x80, 0x80, 0x10}).ReadCompact(), net::WireError);
    EXPECT_THROW(net::Reader(Bytes{0xFF, 0xFF}).ReadWideCompact(), net::WireError);
    EXPECT_EQ(net::Reader(Bytes{0x81, 0x80, 0x80, 0x80, 0x80, 0x01}).ReadWideCompact(), (1ULL << 35) + 1);

    net::Writer writer;
    writer.Write(std::string(net::kMaxStringBytes, 'x'));
    EXPECT_THROW(writer.Write(std::string(net::kMaxStringBytes + 1, 'x')), net::WireError);
}

}  // namespace
