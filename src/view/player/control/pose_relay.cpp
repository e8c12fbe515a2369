/*
 * Compares a soldier's position, rotation, look direction and animator flags with what the host
 * was last told, and sends a command for each one that differs enough. The remembered values
 * change only together with a send.
 */
#include "player/control/pose_relay.h"

#include "engine/animation/animator.h"
#include "match/hub/network_player_ctrl.h"

namespace {

constexpr float kLeastMove = 0.01f;
constexpr float kLeastTurn = 0.1f;
constexpr float kLeastLookChange = 0.1f;

using Hub = NetworkPlayerCtrl;

// Gives commands, which are template arguments of `ToHost`, the form of a plain function, so that
// a table can hold them.
template <auto Command>
void SendFlag(Hub& hub, bool on) {
    hub.ToHost<Command>(on);
}

struct Flag {
    std::string_view name;
    void (*send)(Hub&, bool);
};

// The place in this table is also the place in `animFlags`, so a new row needs a larger array
// there; `at` throws otherwise.
constexpr Flag kFlags[] = {
    {"walk", SendFlag<&Hub::CmdClientPlayerSyncW>},       {"walkLeft", SendFlag<&Hub::CmdClientPlayerSyncWL>},
    {"walkRight", SendFlag<&Hub::CmdClientPlayerSyncWR>}, {"walkBack", SendFlag<&Hub::CmdClientPlayerSyncWB>},
    {"run", SendFlag<&Hub::CmdClientPlayerSyncRun>},      {"aimming", SendFlag<&Hub::CmdClientPlayerSyncAim>},
    {"melee", SendFlag<&Hub::CmdClientPlayerSyncMelee>},
};

}  // namespace

void PoseRelay::Send(Hub& hub, const SceneObject& soldier, const Animator& animator, float secondsSinceLast,
                     bool aimming) {
    // Measured from the last position sent, not the last one seen, so slow steps add up: at 0.004
    // a call, the third one sends.
    if (Distance(soldier.Position(), unitPos) > kLeastMove) {
        unitPos = soldier.Position();
        hub.ToHost<&Hub::CmdClientPlayerSyncPos>(unitPos, secondsSinceLast, aimming);
    }
    if (Angle(soldier.Rotation(), unitRot) > kLeastTurn) {
        unitRot = soldier.Rotation();
        hub.ToHost<&Hub::CmdClientPlayerSyncRot>(unitRot);
    }
    if (const float look = animator.GetFloat("lookDirection"); std::abs(look - animLookDir) > kLeastLookChange) {
        animLookDir = look;
        hub.ToHost<&Hub::CmdClientPlayerSyncLD>(look);
    }
    for (std::size_t i = 0; i < std::size(kFlags); ++i) {
        const bool on = animator.GetBool(kFlags[i].name);
        if (std::exchange(animFlags.at(i), on) != on) kFlags[i].send(hub, on);
    }
}
