#pragma once

#include "engine/scene/component.h"

class ArenaGameRoom;

/// Ends a spawned game server that is of no use any more, and keeps its frame rate low until the first player comes,
/// meanwhile woken by each datagram that reaches the match's port. In any other process it removes its own object.
class ArenaGameTerminator : public Component {
public:
    Ref<ArenaGameRoom> Room;

    // A time of 0 switches its rule off.
    Seconds RoomRegistrationTimeoutSecs = 15s;
    Seconds FirstPlayerTimeoutSecs = 25s;
    Seconds TerminateEmptyOnIntervals = 60s;
    bool TerminateIfNotConnected = true;
    bool TerminateWhenLastPlayerQuits = true;

private:
    void OnStart() override;
    void OnPlayerLeft() const;
    void CheckRegistration();
    void CheckFirstPlayer();
    void CheckEmptyRoom();
    void CheckMasterConnection();
    void StopServerAfterSpecifiedTime();

    bool hasFirstPlayerShowedUp = false;
    int playingFrameRate = 0;
};
