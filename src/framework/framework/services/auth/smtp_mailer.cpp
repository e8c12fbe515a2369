#include "framework/services/auth/smtp_mailer.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include "engine/platform/log.h"
#include "engine/platform/wakeup.h"
#include "framework/core/security/crypto.h"
#include "framework/core/text_rules.h"

namespace Lattice::MasterServer {
namespace {

constexpr int kImplicitTlsPort = 465;
/// Below a request's time-out, as the asker waits for the mail to go out.
constexpr long kSendTimeoutSeconds = 30;
constexpr std::size_t kMaxWaitingMails = 100;
constexpr std::size_t kBase64LineLength = 76;

std::size_t ReadFrom(char* buffer, std::size_t size, std::size_t count, void* source) {
    auto& rest = *static_cast<std::string_view*>(source);
    const auto copied = rest.copy(buffer, size * count);
    rest.remove_prefix(copied);
    return copied;
}

int ShouldAbort(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

}  // namespace

bool SmtpMailer::SendMail(const Mail& mail, SentHandler sent) {
    if (SmtpHost.empty() || TextRules::HasControlCharacters(mail.To + mail.Subject) ||
        mail.To.find_first_of("<>") != std::string::npos)
        return false;
    const std::scoped_lock guard(lock);
    if (outbox.size() >= kMaxWaitingMails || std::chrono::steady_clock::now() < retryAt) return false;
    outbox.push_back({mail, std::move(sent), Log::Source::Current()});
    if (!worker.joinable()) worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    mailArrived.notify_one();
    return true;
}

void SmtpMailer::OnFrame() {
    std::vector<Done> finished;
    {
        const std::scoped_lock guard(lock);
        finished = std::exchange(done, {});
    }
    // Outside the lock: a handler may send the next mail.
    for (const auto& mail : finished) {
        if (mail.error) {
            std::optional<Log::Source> source;
            if (!mail.source.empty()) source.emplace(mail.source);
            logger.Error("A mail could not be sent: " + *mail.error);
        }
        if (mail.sent) mail.sent(mail.wentOut);
    }
}

void SmtpMailer::Work(const std::stop_token& stop) {
    std::unique_lock guard(lock);
    while (mailArrived.wait(guard, stop, [this] { return !outbox.empty(); }) && !stop.stop_requested()) {
        auto waiting = std::move(outbox.front());
        outbox.pop_front();
        if (std::chrono::steady_clock::now() < retryAt) {
            done.push_back({std::move(waiting.sent), std::move(waiting.source)});
            continue;
        }
        guard.unlock();
        const auto error = Deliver(waiting.mail, stop);
        guard.lock();
        if (error) retryAt = std::chrono::steady_clock::now() + RetryDelay;
        done.push_back({std::move(waiting.sent), std::move(waiting.source), error, !error});
        // The asker waits for the answer.
        Wakeup::Ring();
    }
}

std::string SmtpMailer::Compose(const Mail& mail) const {
    const auto name =
        SenderDisplayName.empty() ? "" : "=?UTF-8?B?" + Crypto::ToBase64(BytesOf(SenderDisplayName)) + "?= ";
    auto text = fmt::format(
        "Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\nFrom: {}<{}>\r\nTo: <{}>\r\nSubject: {}\r\nX-Priority: "
        "1\r\nImportance: high\r\n"
        "MIME-Version: 1.0\r\nContent-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n",
        fmt::gmtime(std::time(nullptr)), name, EmailFrom, mail.To, mail.Subject);
    const auto body = Crypto::ToBase64(BytesOf(mail.HtmlBody));
    for (std::size_t at = 0; at < body.size(); at += kBase64LineLength)
        text += body.substr(at, kBase64LineLength) + "\r\n";
    return text;
}

std::optional<std::string> SmtpMailer::Deliver(const Mail& mail, std::stop_token stop) const {
    const std::unique_ptr<CURL, void (*)(CURL*)> session(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(curl_slist_append(nullptr, mail.To.c_str()),
                                                                        curl_slist_free_all);
    if (!session || !recipients) return "The mail library could not start";
    const auto message = Compose(mail);
    std::string_view unsent = message;

    const auto set = [&session](CURLoption option, auto value) { curl_easy_setopt(session.get(), option, value); };
    set(CURLOPT_URL,
        fmt::format("{}://{}:{}", SmtpPort == kImplicitTlsPort ? "smtps" : "smtp", SmtpHost, SmtpPort).c_str());
    set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    if (!CaFile.empty()) set(CURLOPT_CAINFO, CaFile.c_str());
    if (!SmtpUsername.empty()) {
        set(CURLOPT_USERNAME, SmtpUsername.c_str());
        set(CURLOPT_PASSWORD, SmtpPassword.c_str());
    }
    set(CURLOPT_MAIL_FROM, EmailFrom.c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_READFUNCTION, &ReadFrom);
    set(CURLOPT_READDATA, &unsent);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT, kSendTimeoutSeconds);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &ShouldAbort);
    set(CURLOPT_XFERINFODATA, &stop);

    const auto result = curl_easy_perform(session.get());
    if (result == CURLE_OK) return std::nullopt;
    return curl_easy_strerror(result);
}

}  // namespace Lattice::MasterServer
