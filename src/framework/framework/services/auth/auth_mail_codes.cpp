#include "framework/services/auth/auth_module.h"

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

void AuthModule::HandlePasswordResetRequest(const IncommingMessage& message) {
    const auto account = Database().GetAccountByEmail(message.AsString());
    if (!account) return message.Respond("No such e-mail in the system", Unauthorized);
    const auto code = Nexa::Helper::CreateRandomString(kResetCodeLength);

    if (!Mailer ||
        !Mailer->SendMail(
            {.To = account->Email, .Subject = "Password Reset Code", .HtmlBody = WithCode(PasswordResetCode, code)})) {
        return message.Respond("Couldn't send an activation code to your e-mail");
    }
    // Only a code that goes out is kept. Each new one brings new tries, which must not come without a mail to the
    // owner.
    Database().SavePasswordResetCode(*account, code);
    message.Respond(Success);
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
    Database().SaveEmailConfirmationCode(account->Email, code);
    if (!Mailer ||
        !Mailer->SendMail(
            {.To = account->Email, .Subject = "E-mail confirmation", .HtmlBody = WithCode(ActivationForm, code)})) {
        return message.Respond("Couldn't send a confirmation code to your e-mail. Please contact support");
    }
    message.Respond(Success);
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
