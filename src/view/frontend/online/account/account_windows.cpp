/*
 * Drives the windows for logging in, registering, resetting a password and confirming an e-mail
 * address. Each click checks the fields first, then sends a request through the shared auth
 * client, and the answer arrives later in a callback. The windows don't call each other: the
 * client's LoggedIn event closes the log-in and registration windows, and a RestoreLoginForm event
 * hands a name back to the log-in form. Callbacks that use a window are wrapped in WhileAlive,
 * because the answer may come when the window no longer exists.
 */
#include "frontend/online/account/account_windows.h"

#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "framework/core/nexa.h"
#include "framework/core/text_rules.h"
#include "framework/services/nexa_client.h"
#include "frontend/online/window_basics.h"

namespace {

using namespace Lattice;

constexpr std::size_t kShortestToLogIn = 3;
constexpr std::size_t kShortestToRegister = 4;
constexpr auto kInvalidAddress = "Invalid e-mail address provided";

NexaAuthClient& Auth() { return Nexa::Client().Auth; }

bool IsGuest() { return Auth().AccountInfo && Auth().AccountInfo->IsGuest; }

// Counts UTF-16 units rather than bytes, so an accented letter that takes two bytes in UTF-8 still
// counts as one.
bool IsShorter(const InputField& field, std::size_t length) { return TextRules::Utf16Length(field.Value()) < length; }

/// An empty text hides the label.
void ShowIn(Label& label, const std::string& text) {
    label.text = text;
    label.Object().SetActive(!text.empty());
}

/// Shows the lines whose fault is present, and says whether there were none.
bool Validate(Label& label, std::initializer_list<std::pair<bool, std::string_view>> faults) {
    std::vector<std::string_view> lines;
    for (const auto& [present, line] : faults) {
        if (present) lines.push_back(line);
    }
    // With no faults the joined text is empty, which hides the label, so a check that passes also
    // clears the errors of the one before.
    ShowIn(label, fmt::to_string(fmt::join(lines, "\n")));
    return lines.empty();
}

}  // namespace

void EmailConfirmUi::OnWake() {
    // OnResendClick leaves the button disabled after a success; this is what enables it again for
    // the next log-in.
    Auth().LoggedIn.Add(*this, [this] { ResendButton->interactable = true; });
}

void EmailConfirmUi::OnConfirmClick() {
    Auth().ConfirmEmail(Code->Value(), WhileAlive(*this, [this](bool confirmed, const std::string& error) {
                            if (!confirmed) return ReportFailure("Confirmation failed: " + error);
                            ShowMessage("Email confirmed successfully");
                            Object().SetActive(false);
                        }));
}

void EmailConfirmUi::OnResendClick() {
    // Disabled before the request goes out, so that a second click can't send another while the
    // first is pending. Only a failure enables it again here.
    ResendButton->interactable = false;
    Auth().RequestEmailConfirmationCode(WhileAlive(*this, [this](bool sent, const std::string& error) {
        if (sent) return ShowMessage("Confirmation code was sent to your e-mail. It should arrive within few minutes");
        ReportFailure("Confirmation code request failed: " + error);
        ResendButton->interactable = true;
    }));
}

namespace Lattice::MasterServer {

void LoginUi::OnWake() {
    ShowIn(*ErrorText, "");
    // The password is cleared but the name stays in its field.
    Auth().LoggedIn.Add(*this, [this] {
        Password->SetValue("");
        Object().SetActive(false);
    });
}

void LoginUi::OnEnable() { CentreKeepingTop(Frame ? *Frame : *Object().Get<Widget>()); }

// Reads what was last saved, not what the field holds now. A missing key gives -1, which counts as
// off, just as 0 does.
std::string LoginUi::RememberedName() const {
    return Preferences::GetInt(RememberPrefKey, -1) > 0 ? Preferences::GetText(UsernamePrefKey, "") : "";
}

// Where no name was saved, the field's own value is passed as the default and so stays as it is.
void LoginUi::RestoreRememberedValues() {
    Username->SetValue(Preferences::GetText(UsernamePrefKey, Username->Value()));
    Remember->SetOn(Preferences::GetInt(RememberPrefKey, -1) > 0);
}

bool LoginUi::ValidateInput() {
    return Validate(*ErrorText, {{IsShorter(*Username, kShortestToLogIn), "Username is too short "},
                                 {IsShorter(*Password, kShortestToLogIn), "Password is too short "}});
}

// The choice to remember is saved once the input passes, before the server answers, so it's kept
// even if the log-in is refused.
void LoginUi::OnLoginClick() {
    if (Auth().IsLoggedIn()) return ReportFailure("You're already logged in");
    if (!ValidateInput()) return;
    HandleRemembering();
    const auto onAnswer = [this](const std::optional<AccountInfoPacket>&, const std::string& error) {
        // A success brings an empty error, which hides the label.
        ShowIn(*ErrorText, error);
    };
    Auth().LogIn(Username->Value(), Password->Value(), WhileAlive(*this, onAnswer));
}

void LoginUi::HandleRemembering() {
    if (Remember->IsOn()) {
        Preferences::SetText(UsernamePrefKey, Username->Value());
        Preferences::SetInt(RememberPrefKey, 1);
    } else {
        // Both keys go, so that RememberedName and RestoreRememberedValues find nothing from an
        // earlier run.
        Preferences::Remove(UsernamePrefKey);
        Preferences::Remove(RememberPrefKey);
    }
}

void RegisterUi::OnWake() {
    ShowIn(*ErrorText, "");
    Auth().LoggedIn.Add(*this, [this] { Object().SetActive(false); });
}

void RegisterUi::OnEnable() {
    UpdateGuestNotice();
    CentreKeepingTop(Frame ? *Frame : *Object().Get<Widget>());
}

// Called only when the window is enabled; a change of account while it's open doesn't update the
// notice.
void RegisterUi::UpdateGuestNotice() { GuestNotice->Object().SetActive(IsGuest()); }

bool RegisterUi::ValidateInput() {
    return Validate(*ErrorText, {{IsShorter(*Username, kShortestToRegister), "Username too short"},
                                 {IsShorter(*Password, kShortestToRegister), "Password is too short"},
                                 {Password->Value() != RepeatPassword->Value(), "Passwords don't match"},
                                 {IsShorter(*Email, kShortestToRegister), "Email too short"}});
}

void RegisterUi::OnRegisterClick() {
    if (!ValidateInput()) return;
    StringDictionary data;
    data[AuthKeys::Username] = Username->Value();
    data[AuthKeys::Password] = Password->Value();
    data[AuthKeys::Email] = Email->Value();
    const auto loading = Nexa::ShowLoading("");
    Auth().Register(data, WhileAlive(*this, [this, loading](bool registered, const std::string& error) {
                        // Finished before the outcome is looked at, so that the loading display
                        // ends on success and on failure alike.
                        loading->Finish();
                        registered ? OnSuccess() : ShowIn(*ErrorText, error);
                    }));
}

// Runs only after the server has accepted the account. The log-in form receives the new name but
// no password, so the user types that again.
void RegisterUi::OnSuccess() {
    for (const auto& secret : {Password, RepeatPassword}) secret->SetValue("");
    Object().SetActive(false);
    ShowMessage("Registration successful!");
    Nexa::Events().Fire(Nexa::EventNames::RestoreLoginForm, LoginFormData{.Username = Username->Value()});
    // LoginUi turns down a log-in while someone is logged in, a guest included, so the guest
    // session has to end before the new account can be used.
    if (IsGuest()) Auth().LogOut();
}

// A rough check, not a full one: " AB@ " becomes "ab@", which has three units and an '@' and
// passes, while "a@" is too short and gives an empty string. Both requests use this form, so the
// code is asked for and redeemed under the same spelling.
std::string PasswordResetUi::Address() const {
    const std::string address = TextRules::ToLower(TextRules::Trim(Email->Value()));
    return TextRules::Utf16Length(address) >= kShortestToLogIn && address.find('@') != address.npos ? address : "";
}

void PasswordResetUi::OnSendCodeClick() {
    if (Address().empty()) return ShowMessage(kInvalidAddress);
    const auto loading = Nexa::ShowLoading("Requesting reset code");
    // Captures only the loading handle and not the window, so it needs no WhileAlive.
    Auth().RequestPasswordReset(Address(), [loading](bool sent, const std::string& error) {
        loading->Finish();
        ShowMessage(sent ? "Reset code has been sent to the provided e-mail address." : error);
    });
}

// Unlike Validate, this stops at the first fault and shows that one alone.
void PasswordResetUi::OnResetClick() {
    if (Password->Value() != PasswordRepeat->Value()) return ShowMessage("Passwords do not match");
    if (IsShorter(*Password, kShortestToLogIn)) return ShowMessage("Password is too short");
    if (ResetCode->Value().empty()) return ShowMessage("Invalid code");
    if (Address().empty()) return ShowMessage(kInvalidAddress);

    const auto loading = Nexa::ShowLoading("Changing a password");
    const PasswordChangeData change{.Email = Address(), .Code = ResetCode->Value(), .NewPassword = Password->Value()};
    Auth().ChangePassword(change, WhileAlive(*this, [this, loading](bool changed, const std::string& error) {
                              loading->Finish();
                              if (!changed) return ShowMessage(error);
                              // Cleared only on success; after a refusal the user can correct one
                              // field and try again.
                              for (const auto& secret : {ResetCode, Password, PasswordRepeat}) secret->SetValue("");
                              ShowMessage("Password changed successfully");
                              Nexa::Events().Fire(Nexa::EventNames::RestoreLoginForm, LoginFormData{});
                              Object().SetActive(false);
                          }));
}

}  // namespace Lattice::MasterServer
