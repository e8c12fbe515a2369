#pragma once

#include "engine/scene/component.h"

/// Starts a solo or local-network match as host or client, and returns to the title scene when there is no connection.
class NetworkTypeCtr : public Component {
public:
    Seconds connectionTimeOut = 25s;

private:
    void OnStart() override;
    Routine CheckConnection();
};
