#pragma once

#include "net/manager.h"

/// The port of the network manager on the same object.
class NetworkPort : public Component {
public:
    int Port() const { return Object().Get<net::Manager>()->port; }

    // Required of this class, though nothing in this program calls these.
    void SetPort(int port) { Object().Get<net::Manager>()->port = port; }
};
