#pragma once

#include <string>
#include <vector>

#include "director/squads/escort.h"
#include "director/squads/soldier_orders.h"
#include "net/behaviour.h"

/// A squad of soldiers that a player has placed. On the host it lies below "/Player/Groups", named "Group " and its id.
class GroupData : public net::Behaviour {
public:
    /// Values of `controller`; any other does not steer.
    enum Controller { kHold, kFollowOwner, kWander };

    /// The networked soldier record, set by the template.
    Template unitSync;

    // Set by the creator, between the spawn and the start.
    int buildAmount = 0;
    std::uint32_t unitNetID = 0;  ///< The owner's hub.

    // Host only.
    Vector3 targetPos;
    /// The soldiers still alive.
    std::vector<Ref<PlayerState>> playerStateGroup;

    /// The first soldier's weapon.
    std::string weaponName;

    Synced<Vector3> uiPos{this};          ///< The soldier nearest to the target.
    Synced<Vector3> tarUiPos{this};       ///< The target.
    Synced<Vector3> detailUnitPos{this};  ///< The first living soldier.
    Synced<int> gCount{this};
    Synced<bool> groupAI{this, true};
    Synced<bool> hasCaptain{this};
    Synced<Vector3> captainUIPos{this};
    Synced<float> captainHp{this, 100};

    void BuildAmount(int bdAmount) { buildAmount = bdAmount; }
    /// `build` has a count for each weapon of the registry.
    void BuildingMessage(const std::vector<int>& build, std::uint8_t steering, float resistance,
                         std::uint8_t specificity, const std::string& secondaryTemp);

    void RpcSetNetID(std::uint32_t netID);
    void RpcChangeName(std::uint32_t selfId);
    void RpcSendWeaponName(std::string weapon);
    void RpcClientGroupDataDestroy() {}

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void TurnOnGroupAI();
    void GroupAI();
    void GiveWay();
    void CaptainCheck();
    void PublishPositions();

    SoldierOrders orders;
    std::uint8_t controller = kHold;
    Escort escort;
    bool willDestroy = false;

    Ref<PlayerState> firstSoldier;
};
