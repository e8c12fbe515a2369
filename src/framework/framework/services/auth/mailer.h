#pragma once

#include <functional>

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
    /// Told once, on the main thread, whether the mail went out; perhaps before `SendMail` has returned.
    using SentHandler = std::function<void(bool sent)>;

    /// Whether sending has started; only then is `sent` told.
    virtual bool SendMail(const Mail& mail, SentHandler sent) = 0;
};

}  // namespace Lattice::MasterServer
