/*
 * Closes a spawned game server when an event or a timed check finds no further use for it. OnStart
 * hooks the room's join and leave events and starts the checks, which look at the room, the master
 * connection, the clock or the number of units and end in CloseMatch. OnStart also lowers the
 * frame rate, and the first join puts it back from playingFrameRate.
 */
#include "hosting/arena_game_terminator.h"

#include "engine/platform/application.h"
#include "framework/core/logging/logs.h"
#include "framework/services/spawners/nexa_spawners_server.h"
#include "hosting/arena_game_room.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/farewell.h"
#include "net/manager.h"

namespace {

constexpr auto kLongestRun = 7200s;
constexpr int kMostUnits = 35;
constexpr auto kFirstConnectionCheck = 6s;
/// Until the first player comes nobody sees the match, which then runs on at a sixth of a game server's frame rate.
/// The room still answers at once: the master's messages and each datagram of a player who comes end the sleep.
constexpr int kWaitingFrameRate = 5;

void QuitWithError(std::string_view reason, Farewell farewell) {
    Logs::Error(reason);
    CloseMatch(farewell);
}

}  // namespace

void ArenaGameTerminator::OnStart() {
    if (!Lattice::NexaSpawnersServer::IsSpawnedProccess()) return Object().Destroy();
    if (!Room) return Logs::Error("Room is not set");
    Room->PlayerJoined.Add(*this, [this](const ArenaNexaPlayer&) {
        // The handler stays subscribed, so the exchange lets only the first join through; later
        // joins leave the frame rate alone.
        if (std::exchange(hasFirstPlayerShowedUp, true)) return;
        Application::targetFrameRate = playingFrameRate;
        // At the full rate the players' datagrams would only add frames.
        if (Room->NetworkManager) Room->NetworkManager->WakeOnArrivals(false);
    });
    // Keeps the rate in force for the first join to restore, such as the 30 that DataBase sets on
    // a game server.
    playingFrameRate = std::exchange(Application::targetFrameRate, kWaitingFrameRate);
    if (Room->NetworkManager) Room->NetworkManager->WakeOnArrivals(true);
    Room->PlayerLeft.Add(*this, [this](const ArenaNexaPlayer&) { OnPlayerLeft(); });

    using Self = ArenaGameTerminator;
    if (RoomRegistrationTimeoutSecs > 0s) After<&Self::CheckRegistration>(RoomRegistrationTimeoutSecs);
    if (FirstPlayerTimeoutSecs > 0s) After<&Self::CheckFirstPlayer>(FirstPlayerTimeoutSecs);
    if (TerminateEmptyOnIntervals > 0s)
        Every<&Self::CheckEmptyRoom>(TerminateEmptyOnIntervals, TerminateEmptyOnIntervals);
    if (TerminateIfNotConnected) Every<&Self::CheckMasterConnection>(kFirstConnectionCheck, 1s);
    Every<&Self::StopServerAfterSpecifiedTime>(1s, 1s);
}

void ArenaGameTerminator::OnPlayerLeft() const {
    // The room raises PlayerLeft once the player is out, so the last one to leave already finds
    // the list empty.
    if (TerminateWhenLastPlayerQuits && Room->GetPlayers().empty()) CloseMatch(Farewell::Empty);
}

void ArenaGameTerminator::CheckRegistration() {
    if (!Room->IsRoomRegistered) CloseMatch(Farewell::NotRegistered);
}

void ArenaGameTerminator::CheckFirstPlayer() {
    if (!hasFirstPlayerShowedUp)
        QuitWithError("Terminated game server because first player didn't show up", Farewell::Empty);
}

// Does not ask whether a player ever came. With an interval of 60s, a room that nobody entered
// closes at 60s even if FirstPlayerTimeoutSecs were 90s.
void ArenaGameTerminator::CheckEmptyRoom() {
    if (Room->GetPlayers().empty()) {
        QuitWithError("Terminating game server because it's empty at the time of an interval check.", Farewell::Empty);
    }
}

void ArenaGameTerminator::CheckMasterConnection() {
    if (!Lattice::Nexa::Connection().IsConnected())
        QuitWithError("Terminating game server, no connection", Farewell::MasterLost);
}

void ArenaGameTerminator::StopServerAfterSpecifiedTime() {
    if (Clock::RealTime() >= kLongestRun) CloseMatch(Farewell::TimeUp);
    const auto store = DataBase::dataBaseScript;
    // The pointers are tested first because this check runs from the first second on. 35 living
    // units are still allowed, 36 end the match.
    if (store && store->gameServer && DataTemp::dataTemp && DataTemp::dataTemp->LivingUnits() > kMostUnits) {
        Log::Info("Server stopped due to too many units");
        CloseMatch(Farewell::TooManyUnits);
    }
}
