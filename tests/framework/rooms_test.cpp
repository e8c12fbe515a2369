/*
 * Drives a master through the life of rooms: a game server registers them, players ask for access
 * tokens, and the room's owner confirms each token. The fixture starts the master with the
 * NexaRoomName module and keeps one connected game server, while the tests open further
 * connections as players. Answers travel between separate connections, so a notice sent by one
 * side must be settled before another side's request may rely on it. Time is moved by Advance to
 * let accesses run out.
 */
#include <cmath>

#include "framework/services/auth/auth_module.h"
#include "framework/services/game/nexa_room_name.h"
#include "support/master_test.h"

using namespace Lattice;

namespace {

class Rooms : public MasterTest {
protected:
    void SetUp() override {
        StartMaster([](SceneObject& object) { object.AddChild("RoomNames").Add<NexaRoomName>(); });
        gameServer = &Connect();
    }
    // Plays the game server's part when a player shows up with a token: the room controller asks
    // the master, and Await turns the callback into a value or an error text.
    static Outcome<std::optional<UsernameAndPeerIdPacket>> Validate(RoomController& room, const std::string& token) {
        return Await<std::optional<UsernameAndPeerIdPacket>>([&](auto done) { room.ValidateAccess(token, done); });
    }

    MasterPeer* gameServer = nullptr;
};

TEST_F(Rooms, ARoomIsListedAndItsTokenWorksOnce) {
    // The property contradicts the IsPublic field, and the property wins: the list further down
    // has one entry. This room still uses up id 0, which is why "Open" is shown with id 1.
    gameServer->RegisterRoom({.Name = "Hidden", .IsPublic = true, .Properties = {{NexaDictKeys::IsPublic, "false"}}});
    const auto room = gameServer->RegisterRoom(
        {.Name = "Open", .RoomIp = "10.0.0.1", .RoomPort = 1500, .IsPublic = true, .MaxPlayers = 1, .Password = "pw"});
    auto& player = Connect();
    auto& latecomer = Connect();
    player.LogInAsGuest();
    // The password is compared with case. A refusal must not take the single seat, or the next
    // request would fail.
    EXPECT_EQ(player.GetAccess(room->RoomId, "PW").error, "Invalid password");
    const auto token = player.GetAccess(room->RoomId, "pw").value.value().Token;
    EXPECT_EQ(player.GetAccess(room->RoomId, "pw").value->Token, token);
    // The player has a token but has not been admitted yet, and this already fills a room of one.
    EXPECT_EQ(latecomer.GetAccess(room->RoomId, "pw").error, "Room is already full");
    // Knowing the token isn't enough to spend it. The refusal must leave the token usable, since
    // the room's own server validates it next.
    EXPECT_EQ(latecomer.Ask(NexaOpCodes::ValidateRoomAccess, RoomAccessValidatePacket{token, room->RoomId}),
              "Unauthorized: You're not the creator of the room");

    const auto admitted = Validate(*room, token).value.value();
    EXPECT_EQ(admitted.Username, "Guest-0");
    EXPECT_EQ(Validate(*room, token).error, "Failed to confirm the access");
    EXPECT_EQ(player.GetAccess(room->RoomId, "pw").error, "You are already in this room");
    const auto games = latecomer.FindGames();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].ToString(), "[GameInfo: id: 1, address: 10.0.0.1:1500, players: 1/1, type: Room]");
    EXPECT_TRUE(games[0].IsPasswordProtected);

    // Without the Settle, the latecomer's request goes over another connection and could reach the
    // master before the notice that frees the seat.
    room->PlayerLeft(admitted.PeerId);
    gameServer->Settle();
    EXPECT_TRUE(latecomer.GetAccess(room->RoomId, "pw").value);
    // The rooms belong to the connection that registered them and leave the list with it.
    Disconnect(*gameServer);
    EXPECT_TRUE(latecomer.FindGames().empty());
}

TEST_F(Rooms, AnUnconfirmedAccessAndASilentProviderFreeTheirSeat) {
    const auto room = gameServer->RegisterRoom({.MaxPlayers = 1});
    const auto token = Connect().GetAccess(room->RoomId).value.value().Token;
    // The token is never confirmed in time, so it lapses and gives back the room's one seat. The
    // later requests depend on that.
    Advance(27s);
    EXPECT_EQ(Validate(*room, token).error, "Failed to confirm the access");

    ExpectError("Access provider took longer than 0.1 seconds");
    gameServer->server.Rooms.AccessProviderTimeout = 0.1s;
    // This provider never calls back, so the wait ends by the timeout of 0.1 seconds. The seat set
    // aside for the request has to be released then, or the last request would find the room full.
    room->SetAccessProvider([](const auto&, const auto&) {});
    EXPECT_EQ(Connect().GetAccess(room->RoomId).error, "Timed out");
    room->SetAccessProvider({});
    EXPECT_TRUE(Connect().GetAccess(room->RoomId).value);
}

TEST_F(Rooms, ClosedRoomsAndUnwritableOptionsAreRefused) {
    const auto room = gameServer->RegisterRoom({.AllowUsersRequestAccess = false});
    EXPECT_EQ(Connect().GetAccess(room->RoomId).error, "This room does not take access requests");
    // Each set of options has a single bad value, a very long address or a timeout that is not a
    // number. Registering and saving must both refuse it, so a room can't be brought to such
    // options by a later change either.
    for (const auto& options :
         {RoomOptions{.RoomIp = std::string(32767, '1'), .IsPublic = true}, RoomOptions{.AccessTimeoutPeriod = NAN}}) {
        EXPECT_EQ(gameServer->Ask(NexaOpCodes::RegisterRoom, options), "Invalid: Invalid room options");
        EXPECT_EQ(gameServer->Ask(NexaOpCodes::SaveRoomOptions, SaveRoomOptionsPacket{room->RoomId, options}),
                  "Invalid: Invalid room options");
    }
}

// Seats of the four are taken in turn by the hoarder, a second connection, the account "Owner" and
// one more connection, so the next one is refused. Repeated requests by a connection or an account
// add nothing to that count.
TEST_F(Rooms, AnUnusedAccessHoldsOneSeatOnlyForItsTime) {
    const auto room = gameServer->RegisterRoom({.MaxPlayers = 4});
    const auto roomId = room->RoomId;
    auto& hoarder = Connect();
    const auto token = hoarder.GetAccess(roomId).value.value().Token;
    EXPECT_EQ(hoarder.GetAccess(roomId).value.value().Token, token) << "one connection, one seat";
    EXPECT_TRUE(Connect().GetAccess(roomId).value) << "another connection from the same address";

    ASSERT_EQ(Connect().Register("Owner", "owner@example.org"), "");
    auto& first = Connect();
    ASSERT_EQ(first.LogIn("Owner"), "");
    EXPECT_TRUE(first.GetAccess(roomId).value);
    auto& second = Connect();
    // The lower-case name finds the same account. The attempt is refused, yet it also ends the
    // older session, so the test waits for that log-out before trying again.
    EXPECT_EQ(second.LogIn("owner"), "This account is already logged in");
    ASSERT_TRUE(WaitFor([&] { return !Module<AuthModule>().IsUserLoggedIn("Owner"); }));
    ASSERT_EQ(second.LogIn("owner"), "");
    EXPECT_EQ(second.GetAccess(roomId).error, "You've already requested an access to this room")
        << "the account's first connection has gone, but its access still holds a seat";
    EXPECT_TRUE(Connect().GetAccess(roomId).value);
    EXPECT_EQ(Connect().GetAccess(roomId).error, "Room is already full");

    // The token is 20 seconds old here and still handed out. At 27 seconds it has run out; had the
    // repeated request renewed it, it would be just 7 seconds old and still valid.
    Advance(20s);
    EXPECT_EQ(hoarder.GetAccess(roomId).value.value().Token, token);
    Advance(7s);
    EXPECT_EQ(Validate(*room, token).error, "Failed to confirm the access") << "asking again did not renew it";
    EXPECT_TRUE(second.GetAccess(roomId).value) << "the account's access has expired";
}

TEST_F(Rooms, AnAddressReportsARoomOnce) {
    gameServer->RegisterRoom({.Name = "Rude", .IsPublic = true});
    const auto report = [](MasterPeer& peer, const std::string& text) {
        return peer.Request(CustomOpCodes::ReportOffensiveRoomName, text).AsString();
    };
    auto& first = Connect();
    // A report has the form name:roomId. These lack a part, have an id that is no number or have
    // one part too many. Neither they nor an unknown id use up the address's one report, as the
    // valid report below still succeeds.
    for (const char* malformed : {"", "me", ":0", "me:x", "me:0:0"})
        EXPECT_EQ(report(first, malformed), "Request failed.") << malformed;
    EXPECT_EQ(report(first, "me:99"), "The room doesn't exists.");
    EXPECT_EQ(report(first, "me:0"), "Your report has been successfully submitted.");
    EXPECT_EQ(report(first, "someone else:0"), "You have already reported this room.");
    for (const char* reporter : {"me:0", "b:0", "c:0", "d:0", "e:0"})
        EXPECT_EQ(report(Connect(), reporter), "You have already reported this room.") << "from the same address";
    EXPECT_EQ(first.FindGames().at(0).Name, "Rude");
}

}  // namespace
