/*
 * Moves members between teams, changing the team's list and the member's pointer together so that
 * the two agree.
 */
#include "framework/lobbies/lobby_team.h"

namespace Lattice::MasterServer {

LobbyMemberData LobbyMember::GenerateDataPacket() const {
    return {.Username = Username, .Properties = Properties, .IsReady = IsReady, .Team = Team ? Team->Name : ""};
}

bool LobbyTeam::AddMember(LobbyMember& member) {
    if (member.Team == this) return false;
    if (member.Team) member.Team->RemoveMember(member);
    Members.push_back(&member);
    member.Team = this;
    return true;
}

void LobbyTeam::RemoveMember(LobbyMember& member) {
    // A member that is not in this team's list keeps its Team.
    if (std::erase(Members, &member) > 0) member.Team = nullptr;
}

}  // namespace Lattice::MasterServer
