/*
 * Ties the account windows to the state of the auth client. The quick window logs out whoever is
 * logged in as it wakes, then offers guest access or opens the log-in and registration windows.
 * The controller finds its windows on waking, but subscribes to log-ins and log-outs on starting.
 * From then on those two events decide which objects are shown.
 */
#include "frontend/online/account/auth_ui_controller.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "framework/core/nexa.h"
#include "framework/services/nexa_client.h"
#include "frontend/online/window_basics.h"
#include "frontend/visibility.h"

namespace Lattice::MasterServer {
namespace {

NexaAuthClient& Auth() { return Nexa::Client().Auth; }

}  // namespace

void QuickAuthUi::OnWake() {
    FindIfUnset(LoginWindow);
    FindIfUnset(RegisterWindow);
    Auth().LoggedIn.Add(*this, [this] {
        if (DeactivateOnLogIn) Object().SetActive(false);
    });
    Auth().LogOut();
}

void QuickAuthUi::OnStart() {
    if (HideAtStart) Object().SetActive(false);
}

void QuickAuthUi::OnGuestAccessClick() {
    // The second test covers the time between a click and its answer, so that repeated clicks
    // start one log-in.
    if (Auth().IsLoggedIn() || Auth().IsLoggingIn()) return;
    const auto loading = Nexa::ShowLoading("Please wait");
    Auth().LogInAsGuest([loading](const std::optional<AccountInfoPacket>& account, const std::string& error) {
        loading->Finish();
        if (!account) ReportFailure(error);
    });
}

void QuickAuthUi::OnLoginClick() {
    if (!Auth().IsLoggedIn()) LoginWindow->Object().SetActive(true);
}

void QuickAuthUi::OnRegisterClick() {
    if (!Auth().IsLoggedIn()) RegisterWindow->Object().SetActive(true);
}

void AuthUiController::OnWake() {
    Instance = this;
    FindIfUnset(QuickAuthWindow);
    FindIfUnset(LoginWindow);
    FindIfUnset(RegisterWindow);
    FindIfUnset(PasswordResetWindow);
    FindIfUnset(EmailConfirmationWindow);
}

// Not before: the log-out with which a scene wakes is none of the user's doing.
void AuthUiController::OnStart() {
    Auth().LoggedIn.Add(*this, &AuthUiController::OnLoggedIn);
    Auth().LoggedOut.Add(*this, &AuthUiController::OnLoggedOut);
    // A log-in that finished before the subscription raised its event unheard, so its effects are
    // applied here.
    if (Auth().IsLoggedIn()) OnLoggedIn();
}

void AuthUiController::LogOut() { Auth().LogOut(); }

void AuthUiController::OnLoggedIn() {
    for (const auto& object : EnableObjectsOnLogIn) ShowAll({object});
    if (!Auth().AccountInfo) return;
    for (const auto& label : UsernameTexts) label->text = Auth().AccountInfo->Username;
    SetAllActive({ForRegisteredUsers}, !Auth().AccountInfo->IsGuest);
    if (!RememberedAccountNotice) return;
    const std::string remembered = LoginWindow ? LoginWindow->RememberedName() : "";
    // For a guest with "Ann" remembered and the text "Log in as {0}", the notice reads "Log in as
    // Ann". For a registered user, or with nothing remembered, it's hidden.
    const bool remindsOfAccount = Auth().AccountInfo->IsGuest && !remembered.empty();
    RememberedAccountNotice->Object().SetActive(remindsOfAccount);
    if (remindsOfAccount) RememberedAccountNotice->text = fmt::format(fmt::runtime(RememberedAccountText), remembered);
}

void AuthUiController::OnLoggedOut() {
    // QuickAuthUi hides itself at log-in by default, so it has to be brought back here.
    if (QuickAuthWindow) QuickAuthWindow->Object().SetActive(true);
    for (const auto& object : DisableObjectsOnLogout) HideAll({object});
}

}  // namespace Lattice::MasterServer
