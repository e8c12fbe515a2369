#include "framework/services/auth/auth_module.h"

#include "framework/core/text_rules.h"

namespace Lattice::MasterServer {

using enum ResponseStatus;

namespace {

constexpr int kResetCodeLength = 8;
constexpr int kConfirmationCodeLength = 6;
constexpr std::string_view kCodePlaceholder = "{0}";

std::string WithCode(std::string form, const std::string& code) {
    for (auto at = form.find(kCodePlaceholder); at != std::string::npos; at = form.find(kCodePlaceholder, at)) {
        form.replace(at, kCodePlaceholder.size(), code);
    }
    return form;
}

/// The sender's account. A sender who is not logged in, or is a guest, is refused and has none.
AccountData* RegisteredAccountOf(const IncommingMessage& message) {
    auto* user = message.Peer->GetExtension<UserExtension>();
    if (user && !user->AccountData.IsGuest) return &user->AccountData;
    message.Respond(user ? "Guests cannot confirm e-mails" : "Invalid session", Unauthorized);
    return nullptr;
}

}  // namespace

void AuthModule::MailCode(const IncommingMessage& message, const Mail& mail, std::function<void()> keepCode,
                          const char* failure) {
    const auto account = TextRules::Fold(mail.To);
    const auto address = message.Peer->RemoteAddress();
    if (!Mailer || codesPerAccount.IsFull(account) || mailsPerAddress.IsFull(address)) return message.Respond(failure);
    // Only a code that went out is kept, so that nobody has tries at a code that its owner never got.
    const bool started = Mailer->SendMail(mail, [=, owner = Ref<AuthModule>(*this)](bool sent) {
        if (!owner) return;
        if (sent) keepCode();
        sent ? message.Respond(Success) : message.Respond(failure);
    });
    if (!started) return message.Respond(failure);
    codesPerAccount.Fill(account);
    mailsPerAddress.Fill(address);
}

void AuthModule::HandlePasswordResetRequest(const IncommingMessage& message) {
    const auto account = Database().GetAccountByEmail(message.AsString());
    if (!account) return message.Respond("No such e-mail in the system", Unauthorized);
    const auto code = Nexa::Helper::CreateRandomString(kResetCodeLength);
    // Each new reset code brings new tries, which the limit on codes keeps few.
    MailCode(
        message,
        {.To = account->Email, .Subject = "Password Reset Code", .HtmlBody = WithCode(PasswordResetCode, code)},
        [account = *account, code] { Database().SavePasswordResetCode(account, code); },
        "Couldn't send an activation code to your e-mail");
}

void AuthModule::HandlePasswordChange(const IncommingMessage& message) {
    const auto data = message.Deserialize<StringDictionary>();
    const auto* email = data.Find(AuthKeys::Email);
    const auto* code = data.Find(AuthKeys::Code);
    const auto* password = data.Find(AuthKeys::Password);
    if (!email || !code || !password) return message.Respond("Invalid request", Unauthorized);
    auto account = Database().GetAccountByEmail(*email);
    if (!account || !Database().TryPasswordResetCode(*email, *code))
        return message.Respond("Invalid code provided", Unauthorized);

    Database().SavePasswordResetCode(*account, {});
    account->Password = NexaSecurity::CreateHash(*password);
    Database().UpdateAccount(*account);
    // A session that still held the old hash would write it back when it confirms its address.
    if (auto* user = GetLoggedInUser(account->Username)) user->AccountData.Password = account->Password;
    message.Respond(Success);
}

void AuthModule::HandleRequestEmailConfirmCode(const IncommingMessage& message) {
    const auto* account = RegisteredAccountOf(message);
    if (!account) return;
    const auto code = Nexa::Helper::CreateRandomString(kConfirmationCodeLength);
    // A new code brings no new tries: they belong to the account.
    MailCode(
        message, {.To = account->Email, .Subject = "E-mail confirmation", .HtmlBody = WithCode(ActivationForm, code)},
        [email = account->Email, code] { Database().SaveEmailConfirmationCode(email, code); },
        "Couldn't send a confirmation code to your e-mail. Please contact support");
}

void AuthModule::HandleEmailConfirmation(const IncommingMessage& message) {
    auto* account = RegisteredAccountOf(message);
    if (!account) return;
    if (account->IsEmailConfirmed) return message.Respond("Your email is already confirmed", Success);
    if (!Database().TryEmailConfirmationCode(account->Email, message.AsString()))
        return message.Respond("Invalid activation code", Error);

    auto confirmed = *account;
    confirmed.IsEmailConfirmed = true;
    Database().UpdateAccount(confirmed);
    account->IsEmailConfirmed = true;
    message.Respond(Success);
    EmailConfirmed.Raise(*account);
}

}  // namespace Lattice::MasterServer
