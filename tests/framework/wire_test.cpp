/*
 * Pins down the bytes that travel between client and server: message frames, packets, encrypted
 * payloads, password hashes and profile updates. Expected bytes are written out as hex, so a
 * change of field order or width shows up even where writing and reading still agree with each
 * other. Damaged input is tried as well, and has to end in an empty result, a false or an
 * exception.
 */
#include "framework/core/nexa.h"
#include "framework/core/security/crypto.h"
#include "framework/lobbies/lobby_packets.h"
#include "framework/services/profiles/observable_profile.h"
#include "framework/services/rooms/room_packets.h"
#include "support/engine_test.h"

using namespace Lattice;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

std::string Hex(ByteView bytes) { return fmt::format("{:02X}", fmt::join(bytes, " ")); }

class Wire : public EngineTest {
    void SetUp() override { Nexa::Args(); }
};

// A frame is a flags byte, two bytes of op code, four of length and the payload, with the high
// byte first. Flag 1 adds a request id, and flag 2 a response id and a status, after the payload.
TEST_F(Wire, FramesCarryTheirAckIdsAndStatus) {
    EXPECT_EQ(Hex(Message(NexaOpCodes::LogIn).ToBytes()), "00 7D 18 00 00 00 00");

    Message both(3, "abc");
    both.AckRequestId = 5;
    both.AckResponseId = 9;
    both.Status = ResponseStatus::Failed;
    auto frame = both.ToBytes();
    EXPECT_EQ(Hex(frame), "03 00 03 00 00 00 03 61 62 63 00 00 00 05 00 00 00 09 06");

    // A surplus byte after the frame is ignored.
    frame.push_back(0xEE);
    const auto parsed = MessageHelper::FromBytes(frame, nullptr).value();
    // The ids swap sides on reading: the sender's request id 5 becomes the id that the receiver
    // puts into its response.
    EXPECT_EQ(parsed.AckResponseId, 5);
    EXPECT_EQ(parsed.AckRequestId, 9);
    EXPECT_EQ(parsed.Status, ResponseStatus::Failed);
    EXPECT_EQ(parsed.AsString("unused"), "abc");
}

// The recorder keeps each posted frame as hex in place of sending it. The message without an id
// gets a bare frame with no status; the one with id 5 gets flag 2, the id and the status.
// Respond(1) sends the number as a four-byte payload and, as no status is given, a status byte of
// 0.
TEST_F(Wire, AReplyCarriesItsRequestsOpCodeAndOnlyAnAwaitedOneItsStatus) {
    struct Recorder : BasePeer {
        bool IsConnected() const override { return true; }
        bool IsLoopback() const override { return true; }
        std::string RemoteAddress() const override { return "127.0.0.1"; }
        void Disconnect(std::string_view) override {}
        void Post(const Message& message) override { frames.push_back(Hex(message.ToBytes())); }
        std::vector<std::string> frames;
    };
    const auto peer = std::make_shared<Recorder>();
    IncommingMessage plain(3, "x", peer);
    plain.Respond(ResponseStatus::Success);
    IncommingMessage request = plain;
    request.AckResponseId = 5;
    request.Respond(ResponseStatus::Success);
    request.Respond(1);
    EXPECT_THAT(peer->frames, testing::ElementsAre("00 00 03 00 00 00 00", "02 00 03 00 00 00 00 00 00 00 05 01",
                                                   "02 00 03 00 00 00 04 00 00 00 01 00 00 00 05 00"));
}

TEST_F(Wire, NoLengthOrCountReachesPastTheData) {
    ExpectError("WS Failed parsing an incoming message");
    Message request(1, "abc");
    request.AckRequestId = 1;
    const auto frame = request.ToBytes();
    // Cuts the frame at each length from 0 to one byte short, so that every field is missing or
    // incomplete once.
    for (std::size_t length = 0; length < frame.size(); ++length) {
        EXPECT_FALSE(MessageHelper::FromBytes(ByteView(frame).first(length), nullptr)) << length;
    }
    // A length of 2147483647 and one that is -1 as a signed number, both with no payload behind
    // them.
    EXPECT_FALSE(MessageHelper::FromBytes(Bytes{0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF}, nullptr));
    EXPECT_FALSE(MessageHelper::FromBytes(Bytes{0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}, nullptr));

    EXPECT_THROW(FromBytes<std::vector<RoomOptions>>(Bytes{0x7F, 0xFF, 0xFF, 0xFF, 0}), std::out_of_range);
    // A count of -1 stands for an empty list, unlike the huge count above, which throws.
    EXPECT_TRUE(FromBytes<std::vector<RoomOptions>>(Bytes{0xFF, 0xFF, 0xFF, 0xFF}).empty());
    EXPECT_THAT(
        [] {
            FromBytes<std::string>(Bytes{0, 5, 'a', 'b'});
        },
        ThrowsMessage<std::out_of_range>(HasSubstr("3 bytes left")));
    EXPECT_THROW(FromBytes<std::string>(Bytes{0x80, 0, 'a'}), std::out_of_range);
    // The length prefix takes two bytes, so 32767 characters make 32769 bytes. One character more
    // is refused, as it no longer fits a signed 16-bit length.
    EXPECT_EQ(ToBytes(std::string(32767, 'a')).size(), 32769u);
    EXPECT_THROW(ToBytes(std::string(32768, 'a')), std::length_error);
    // A byte that is not valid UTF-8 is replaced, and the text around it survives.
    EXPECT_EQ(FromBytes<std::string>(Bytes{0, 3, 'a', 0xFF, 'b'}), "a?b");
}

TEST_F(Wire, PacketsFollowTheirWireOrder) {
    // Entries keep the order in which they were given: "b" stays ahead of "a".
    EXPECT_EQ(Hex(ToBytes(StringDictionary{{"b", ""}, {"a", ""}})), "00 00 00 02 00 01 62 00 00 00 01 61 00 00");
    EXPECT_EQ(Hex(ToBytes(RoomOptions{.Name = "r"})),
              "00 01 72 00 00 FF FF FF FF 00 00 00 00 00 00 00 41 C8 00 00 01 00 00 00 00");
    EXPECT_EQ(Hex(ToBytes(RoomAccessRequestPacket{})), "00 00 00 00 00 00 00 00 00 04 00 00 00 00");
    // The token travels first, though the struct declares it after the address and port. Wire
    // order is independent of declaration order.
    EXPECT_EQ(Hex(ToBytes(RoomAccessPacket{.RoomIp = "i", .RoomPort = 2, .Token = "t", .RoomId = 3, .SceneName = "s"})),
              "00 01 74 00 01 69 00 00 00 02 00 00 00 03 00 01 73 00 00 00 00");
    // The properties go first, as a block with its own length: 4 bytes of count and 3 for each of
    // the two strings make 10, or 0A.
    EXPECT_EQ(Hex(ToBytes(LobbyMemberData{.Username = "u", .Properties = {{"a", "b"}}, .IsReady = true, .Team = "t"})),
              "00 00 00 0A 00 00 00 01 00 01 61 00 01 62 01 00 01 75 00 01 74");
}

TEST_F(Wire, EncryptedPayloadsOpenOnlyWithTheirKey) {
    const Bytes data{1, 2, 3};
    const auto sealed = NexaSecurity::EncryptAES(data, "0123abcd");
    // The length of the IV, 16, with the low byte first, unlike in the packets. The whole is 4 +
    // 16 + 16 = 36 bytes, as three bytes of data are padded to one block.
    EXPECT_EQ(Hex(ByteView(sealed).first(4)), "10 00 00 00");
    EXPECT_EQ(sealed.size(), 36u);
    EXPECT_NE(sealed, NexaSecurity::EncryptAES(data, "0123abcd"));
    EXPECT_EQ(NexaSecurity::DecryptAES(sealed, "0123abcd"), data);
    // Whatever the IV: one time in 256 a wrong key passes the padding check, and only the length then tells.
    for (int sealing = 0; sealing < 64; ++sealing) {
        EXPECT_ANY_THROW(NexaSecurity::DecryptAES(NexaSecurity::EncryptAES(data, "0123abcd"), "ffffffff"));
    }
    // No length at all, a length far past the data, a negative one, and an IV of one byte where a
    // block needs 16.
    for (const Bytes& broken :
         {Bytes{}, Bytes{0xFF, 0xFF, 0xFF, 0x7F}, Bytes{0xFF, 0xFF, 0xFF, 0xFF}, Bytes{1, 0, 0, 0, 9}}) {
        EXPECT_ANY_THROW(NexaSecurity::DecryptAES(broken, "0123abcd"));
    }
}

// A hash is text in three parts: iteration count, salt and derived key, the last two in Base64.
// The count is read from the text, so hashes made with different counts still validate.
TEST_F(Wire, OnlyAWellFormedHashMatchesItsPassword) {
    const auto hash = NexaSecurity::CreateHash("secret");
    EXPECT_EQ(hash.size(), 70u);
    EXPECT_TRUE(NexaSecurity::ValidatePassword("secret", hash));
    EXPECT_FALSE(NexaSecurity::ValidatePassword("Secret", hash));
    // The second test vector of RFC 6070.
    EXPECT_TRUE(NexaSecurity::ValidatePassword("password", "2:c2FsdA==:6mwBTcctb4zNHtkqzh1B8NjeiVc="));
    // Longer than one block of the hash, as Python's hashlib derives it.
    EXPECT_TRUE(NexaSecurity::ValidatePassword(std::string(65, 'x'), "1000:c2FsdA==:KC7BQ56/BAyoppi7SjC//1OQiuoFKXne"));
    // An empty key must not match, though comparing no bytes would find no difference. Malformed
    // text gives false and no exception.
    for (const char* broken : {"", "1000:c2FsdA==:", "1000::", "0:c2FsdA==:AA==", "x:y:z", "1:2"}) {
        EXPECT_FALSE(NexaSecurity::ValidatePassword("anything", broken)) << broken;
    }
}

// Updates name a property by its key and carry no type, so both sides must add the same keys with
// the same types.
void AddProperties(ObservableProfile& profile) {
    profile.Add<ObservableInt>(1, 5);
    profile.Add<ObservableDictStringInt>(2);
    profile.Add<ObservableString>(3, "x");
}

TEST_F(Wire, AProfileSendsOnlyWhatChanged) {
    ObservableProfile source;
    ObservableProfile copy;
    AddProperties(source);
    AddProperties(copy);
    EXPECT_FALSE(source.GetProperty<ObservableInt>(1)->TryTake(6));
    EXPECT_FALSE(source.HasDirtyProperties());

    auto& scores = *source.GetProperty<ObservableDictStringInt>(2);
    scores.SetValue("a", 7);
    scores.Remove("b");
    // One property, key 2, with 16 bytes: a count of 2, then "a" set to 7 (8 bytes) and "b"
    // removed (4 bytes). The removal is sent although "b" was never there.
    EXPECT_EQ(Hex(source.GetUpdates()),
              "00 00 00 01 00 02 00 00 00 10 00 00 00 02 00 00 01 61 00 00 00 07 01 00 01 62");
    // Reading the updates doesn't clear them, so they can be fetched again until ClearUpdates is
    // called.
    copy.ApplyUpdates(source.GetUpdates());
    EXPECT_EQ(copy.ToBytes(), source.ToBytes());
    source.ClearUpdates();
    EXPECT_EQ(Hex(source.GetUpdates()), "00 00 00 00");

    ObservableProfile fromTexts;
    AddProperties(fromTexts);
    EXPECT_EQ(source.ToStringsDictionary().GetOr(2), R"({"a":7})");
    fromTexts.FromStrings(source.ToStringsDictionary());
    EXPECT_EQ(fromTexts.ToBytes(), source.ToBytes());
}

}  // namespace
