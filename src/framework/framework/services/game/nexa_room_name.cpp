/*
 * Collects reports per room and replaces a room's name after the fifth accepted one. Entries
 * follow the rooms module's events, so reports are taken only for rooms registered after
 * Initialize, and they vanish with the room. Without that module every well-formed report finds no
 * room.
 */
#include "framework/services/game/nexa_room_name.h"

#include "framework/core/text_rules.h"
#include "framework/services/auth/user_extension.h"

using namespace Lattice;

constexpr std::size_t kReportsToRemoveName = 5;

void NexaRoomName::Initialize(ServerBehaviour& server) {
    server.SetHandler(
        CustomOpCodes::ReportOffensiveRoomName,
        WhileAlive(*this, [this](const IncommingMessage& message) { message.Respond(TakeReport(message)); }));
    const auto roomsModule = server.GetModule<RoomsModule>();
    if (!roomsModule) return;
    // Assigning a fresh entry also clears any reports kept under the same id.
    roomsModule->RoomRegistered.Add(*this, [this](RegisteredRoom& room) { rooms[room.RoomId] = {.room = room}; });
    roomsModule->RoomDestroyed.Add(*this, [this](RegisteredRoom& room) { rooms.erase(room.RoomId); });
}

const char* NexaRoomName::TakeReport(const IncommingMessage& message) {
    const auto report = message.AsString();
    const auto colon = report.find(':');
    // The text is split at its first colon: "Ann:12" is reporter "Ann" and room 12, while ":12"
    // and "12" fail.
    const auto roomId =
        colon == 0 || colon == std::string::npos ? std::nullopt : TextRules::ParseInt(report.substr(colon + 1));
    if (!roomId) return "Request failed.";
    const auto found = rooms.find(*roomId);
    if (found == rooms.end()) return "The room doesn't exists.";

    auto& data = found->second;
    const auto reporter = report.substr(0, colon);
    if (data.nameRemoved) return "The room's name has been removed.";
    const auto address = message.Peer->RemoteAddress();
    const auto account = UserExtension::AccountKeyOf(*message.Peer);
    // One match is enough to refuse. A peer without an account is judged by name and address
    // alone.
    if (data.reportedPlayers.contains(reporter) || data.reportedAddresses.contains(address) ||
        (!account.empty() && data.reportedAccounts.contains(account)))
        return "You have already reported this room.";
    data.reportedPlayers.insert(reporter);
    data.reportedAddresses.insert(address);
    if (!account.empty()) data.reportedAccounts.insert(account);
    // Each accepted report adds one new name, so this size is the number of reports.
    if (data.reportedPlayers.size() >= kReportsToRemoveName) {
        data.room->Options.Name = std::to_string(*roomId);
        data.nameRemoved = true;
    }
    return "Your report has been successfully submitted.";
}
