#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "framework/core/nexa.h"
#include "framework/services/auth/mailer.h"

namespace Lattice::MasterServer {

/// Sends mail over SMTP with verified TLS, on a thread of its own. Set its fields before the first mail. A failure is
/// logged as one line, for the party for whom the mail was asked (`Log::Source`).
class SmtpMailer : public Mailer {
public:
    /// False without a host, for an address that could add headers, while too many mails wait, and for a while after
    /// a mail failed, so that a server that is down is not asked again and again.
    bool SendMail(const Mail& mail, SentHandler sent) override;

    std::string SmtpHost;
    /// TLS starts with the connection on port 465, and by STARTTLS on any other.
    int SmtpPort = 587;
    std::string SmtpUsername;
    std::string SmtpPassword;
    std::string EmailFrom;
    std::string SenderDisplayName;
    /// The authorities to trust, in place of the system's.
    std::string CaFile;
    /// How long the server is left alone after a mail failed. Mails that were waiting then fail without a try.
    std::chrono::seconds RetryDelay{5};

private:
    struct Waiting {
        Mail mail;
        SentHandler sent;
        std::string source;
    };
    struct Done {
        SentHandler sent;
        std::string source;
        /// For a mail that was tried and failed.
        std::optional<std::string> error;
        bool wentOut = false;
    };

    void OnFrame() override;
    void Work(const std::stop_token& stop);
    /// The error, or nothing.
    std::optional<std::string> Deliver(const Mail& mail, std::stop_token stop) const;
    std::string Compose(const Mail& mail) const;

    LxLogger& logger = Nexa::Create::Logger("SmtpMailer");
    std::mutex lock;
    std::condition_variable_any mailArrived;
    std::deque<Waiting> outbox;
    std::vector<Done> done;
    std::chrono::steady_clock::time_point retryAt;
    /// Last, so that it has ended before the rest goes.
    std::jthread worker;
};

}  // namespace Lattice::MasterServer
