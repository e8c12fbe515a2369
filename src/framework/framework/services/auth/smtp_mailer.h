#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "framework/core/nexa.h"
#include "framework/services/auth/mailer.h"

namespace Lattice::MasterServer {

/// Sends mail over SMTP with verified TLS, on a thread of its own. Set its fields before the first mail.
class SmtpMailer : public Mailer {
public:
    /// False without a host, for an address that could add headers, and while too many mails wait.
    bool SendMail(const Mail& mail) override;

    std::string SmtpHost;
    /// TLS starts with the connection on port 465, and by STARTTLS on any other.
    int SmtpPort = 587;
    std::string SmtpUsername;
    std::string SmtpPassword;
    std::string EmailFrom;
    std::string SenderDisplayName;
    /// The authorities to trust, in place of the system's.
    std::string CaFile;

private:
    void OnFrame() override;
    void Work(const std::stop_token& stop);
    /// The error, or nothing.
    std::optional<std::string> Deliver(const Mail& mail, std::stop_token stop) const;
    std::string Compose(const Mail& mail) const;

    LxLogger& logger = Nexa::Create::Logger("SmtpMailer");
    std::mutex lock;
    std::condition_variable_any mailArrived;
    std::deque<Mail> outbox;
    std::vector<std::string> errors;
    /// Last, so that it has ended before the rest goes.
    std::jthread worker;
};

}  // namespace Lattice::MasterServer
