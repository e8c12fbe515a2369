/*
 * Drives the chat of a running master through client connections and compares replies and
 * delivered lines with exact texts. Enter connects a peer, gives it a chat name and hooks its chat
 * events, so that what it hears piles up in order under that name in a shared map. Say sends one
 * line and returns the master's reply. A test mixes requests from several peers this way, and can
 * check what each was told as well as what each was answered.
 */
#include "engine/platform/settings.h"
#include "support/master_test.h"

using namespace Lattice;
using testing::ElementsAre;

namespace {

class Chat : public MasterTest {
protected:
    void SetUp() override {
        Settings::Override("master.forbidden_channel_words = ['Bad']");
        StartMaster();
    }
    MasterPeer& Enter(const std::string& name) {
        auto& peer = Connect();
        EXPECT_EQ(peer.Ask(NexaOpCodes::PickUsername, name), "Success");
        auto& chat = peer.client.Chat;
        // The handlers outlive this call. They refer to the vector inside the map, which stays in
        // place when a later Enter adds another name.
        auto& lines = heard[name];
        chat.MessageReceived.Add(
            [&](const auto& line) { lines.push_back(line.Sender + ">" + line.Receiver + ": " + line.Message); });
        chat.UserJoinedChannel.Add(
            [&](const auto& channel, const auto& user) { lines.push_back(user + " joined " + channel); });
        chat.UserLeftChannel.Add(
            [&](const auto& channel, const auto& user) { lines.push_back(user + " left " + channel); });
        return peer;
    }
    static std::string Say(MasterPeer& peer, std::uint8_t type, const std::string& receiver) {
        // The sender sent here is always false. The lines expected below carry the name that the
        // peer picked, so the master has to put that in its place.
        return peer.Ask(NexaOpCodes::ChatMessage,
                        ChatMessagePacket{.Type = type, .Receiver = receiver, .Sender = "forged", .Message = "hi"});
    }

    std::map<std::string, std::vector<std::string>> heard;
};

TEST_F(Chat, ReachesChannelsAndSingleUsers) {
    auto& ann = Enter("Ann");
    auto& bob = Enter("Bob");
    ann.Ask(NexaOpCodes::JoinChannel, "Global");
    EXPECT_EQ(Say(bob, ChatMessagePacket::ChannelMessage, "global"), "Failed: You're not in the 'global' channel");
    // Joining in small letters leads into Ann's channel, and the lines keep the spelling of the
    // first join, "Global".
    bob.Ask(NexaOpCodes::JoinChannel, "global");
    // An empty receiver still reaches a channel: both peers hear this line as sent to "Global".
    EXPECT_EQ(Say(bob, ChatMessagePacket::ChannelMessage, ""), "Success");
    EXPECT_EQ(Say(ann, ChatMessagePacket::PrivateMessage, "BOB"), "Success");
    // Ann's reply does not show that Bob has received her line, so his side settles before his
    // connection ends.
    bob.Settle();
    Disconnect(bob);
    EXPECT_EQ(Say(ann, ChatMessagePacket::PrivateMessage, "Bob"), "Failed: User 'Bob' is not online");

    EXPECT_THAT(heard["Ann"], ElementsAre("Bob joined Global", "Bob>Global: hi", "Bob left Global"));
    EXPECT_THAT(heard["Bob"], ElementsAre("Bob>Global: hi", "Ann>BOB: hi"));
}

TEST_F(Chat, RefusesStrangersTakenNamesAndForbiddenChannels) {
    auto& ann = Enter("Ann");
    auto& other = Connect();
    EXPECT_EQ(other.Ask(NexaOpCodes::JoinChannel, "Global"), "Unauthorized: Chat cannot identify you");
    EXPECT_EQ(other.Ask(NexaOpCodes::PickUsername, "ANN"), "Failed: There's already a user who has the same username");
    // Every other client would show these names: controls, escapes, direction overrides.
    const char* const unsafe[] = {"bad\x1b[2J", "two\nlines", "c1\xc2\x85", "evil\u202egnp", "ok\u2066"};
    std::vector<std::string> names(std::begin(unsafe), std::end(unsafe));
    // Added to the copy and not to the array, because the channel loop at the end walks the array.
    names.emplace_back(40000, 'a');
    for (const auto& name : names)
        EXPECT_EQ(other.Ask(NexaOpCodes::PickUsername, name), "Failed: Failed to add user to chat") << name;
    EXPECT_EQ(other.Ask(NexaOpCodes::PickUsername, "Zoë"), "Success");
    // One character, the forbidden word in other capitals, and 26 characters: each is refused with
    // the same text.
    for (const char* name : {"x", "veryBADplace", "a name of twenty-six units"}) {
        EXPECT_EQ(ann.Ask(NexaOpCodes::JoinChannel, name), "Failed: This channel is forbidden") << name;
    }
    for (const char* name : unsafe)
        EXPECT_EQ(ann.Ask(NexaOpCodes::JoinChannel, name), "Failed: This channel is forbidden") << name;
}

TEST_F(Chat, OneUserCannotFillTheMasterWithChannels) {
    auto& ann = Enter("Ann");
    ann.Ask(NexaOpCodes::JoinChannel, "Home");
    for (int number = 0; number < 1500; ++number)
        ann.socket->SendMessage(NexaOpCodes::JoinChannel, fmt::format("room{}", number), [](auto, const auto&) {});

    EXPECT_EQ(ann.Ask(NexaOpCodes::SetDefaultChannel, "Another"), "Failed: Failed to join a channel");
    // This room was among the 1500 requested, yet it was never made. Home, joined before the
    // flood, still works.
    EXPECT_EQ(ann.Ask(NexaOpCodes::LeaveChannel, "room500"), "Failed: This channel does not exist");
    EXPECT_EQ(Say(ann, ChatMessagePacket::ChannelMessage, "Home"), "Success");
}

TEST_F(Chat, ALogInTakesItsNameBackAndKeepsIt) {
    auto& ann = Enter("Ann");
    auto& impostor = Enter("Guest-0");
    impostor.Ask(NexaOpCodes::JoinChannel, "Global");
    auto& guest = Enter("Earlier");
    // The log-in yields the very name that the other peer picked, which the steps below depend on.
    ASSERT_EQ(guest.LogInAsGuest(), "Guest-0");
    EXPECT_EQ(guest.Ask(NexaOpCodes::JoinChannel, "Global"), "Success");
    EXPECT_EQ(Say(impostor, ChatMessagePacket::ChannelMessage, "Global"), "Unauthorized: Chat cannot identify you");

    // The name now belongs to the logged-in guest, so the end of its former holder must not remove
    // it.
    Disconnect(impostor);
    EXPECT_EQ(Say(ann, ChatMessagePacket::PrivateMessage, "Guest-0"), "Success");
    EXPECT_EQ(Connect().Ask(NexaOpCodes::PickUsername, "Earlier"), "Success");
}

}  // namespace
