#pragma once

#include "engine/scene/component.h"
#include "framework/core/lattice.h"

namespace Lattice::MasterServer {

struct Mail {
    std::string To;
    std::string Subject;
    std::string HtmlBody;
};

class Mailer : public Component {
public:
    /// Whether sending has started. A later failure is only logged.
    virtual bool SendMail(const Mail& mail) = 0;
};

}  // namespace Lattice::MasterServer
