#pragma once

#include "net/manager.h"

/// The port of the network manager on the same object.
class NetworkPort : public Component {
public:
    int Port() const { return Object().Get<net::Manager>()->port; }
    void SetPort(int port) { Object().Get<net::Manager>()->port = port; }
};
