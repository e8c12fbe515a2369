/*
 * Registers the handlers for account requests and carries out log-in, registration and the queries
 * about logged-in peers. Log-in and registration data must be encrypted with the peer's shared
 * key. A successful log-in attaches a UserExtension to the peer and enters it in loggedInUsers
 * under the lower-cased name, and the peer's disconnection takes it out again. Credentials pass
 * through logInThrottle, which is told of each wrong and right attempt by account and address.
 */
#include "framework/services/auth/auth_module.h"

#include "engine/scene/scene.h"
#include "framework/core/shown_texts.h"
#include "framework/core/text_rules.h"
#include "framework/services/nexa_server.h"
#include "framework/services/stores/sqlite_file.h"

namespace Lattice::MasterServer {

using enum ResponseStatus;

namespace {

constexpr auto kTooManyLogIns = "Too many failed log-ins. Try again later";

/// The request's encrypted dictionary. Without a shared key the request is refused and there is none.
std::optional<StringDictionary> Decrypt(const IncommingMessage& message) {
    const auto& key = message.Peer->GetExtension<PeerSecurityExtension>()->AesKey;
    if (key) return FromBytes<StringDictionary>(NexaSecurity::DecryptAES(message.AsBytes(), *key));
    message.Respond("Insecure request", Unauthorized);
    return std::nullopt;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

void AuthModule::Initialize(ServerBehaviour& server) {
    // A mailer that was set beforehand is kept. If none is found either, requests for mailed codes
    // are answered with a failure.
    if (!Mailer) Mailer = Scene::FindComponent<MasterServer::Mailer>();
    server.SetHandler(NexaOpCodes::LogIn, *this, &AuthModule::HandleLogIn);
    server.SetHandler(NexaOpCodes::RegisterAccount, *this, &AuthModule::HandleRegister);
    server.SetHandler(NexaOpCodes::PasswordResetCodeRequest, *this, &AuthModule::HandlePasswordResetRequest);
    server.SetHandler(NexaOpCodes::RequestEmailConfirmCode, *this, &AuthModule::HandleRequestEmailConfirmCode);
    server.SetHandler(NexaOpCodes::ConfirmEmail, *this, &AuthModule::HandleEmailConfirmation);
    server.SetHandler(NexaOpCodes::GetLoggedInCount, *this, &AuthModule::HandleGetLoggedInCount);
    server.SetHandler(NexaOpCodes::PasswordChange, *this, &AuthModule::HandlePasswordChange);
    server.SetHandler(NexaOpCodes::GetPeerAccountInfo, *this, &AuthModule::HandleGetPeerAccountInfo);
}

IAuthDatabase& AuthModule::Database() {
    const auto database = Nexa::Server().DbAccessors.GetAccessor<IAuthDatabase>();
    // Throwing here lets callers use the reference without a null check.
    if (!database) throw std::runtime_error("The master has no account store");
    return *database;
}

UserExtension* AuthModule::GetLoggedInUser(const std::string& username) const {
    // Keys are lower-cased here just as in FinishLogIn, so "Bob" and "BOB" are one session.
    const auto found = loggedInUsers.find(TextRules::ToLower(username));
    return found == loggedInUsers.end() ? nullptr : found->second;
}

void AuthModule::HandleLogIn(const IncommingMessage& message) {
    // Guests carry a UserExtension too, so a peer that is in as a guest is refused as well.
    if (message.Peer->HasExtension<UserExtension>()) return message.Respond("Already logged in", Unauthorized);
    const auto data = Decrypt(message);
    if (!data) return;
    // With guest log-in disabled the guest key is ignored, and the request needs a token or a name
    // with a password like any other.
    if (data->Contains(AuthKeys::Guest) && EnableGuestLogin) {
        return FinishLogIn(message, {.Username = GuestPrefix + std::to_string(NextGuestId++), .IsGuest = true});
    }

    std::optional<AccountData> account;
    const auto* token = data->Find(AuthKeys::Token);
    const auto* username = data->Find(AuthKeys::Username);
    // A token is enough by itself and wins over a username and password sent along with it.
    if (!token && !(username && data->Contains(AuthKeys::Password)))
        return message.Respond("Invalid request", Unauthorized);
    // A token is guessed through no account in particular.
    const auto accountKey = token ? std::string() : TextRules::Fold(*username);
    const auto address = message.Peer->RemoteAddress();
    if (logInThrottle.IsRefused(accountKey, address)) return message.Respond(kTooManyLogIns, Unauthorized);
    // This is read before the attempt is counted, so the reply reflects earlier failures only. A
    // held-back address that gets this far can still log in with right credentials; only its wrong
    // ones are answered differently.
    const bool heldBack = logInThrottle.IsAddressHeldBack(address);
    if (token) {
        account = Database().GetAccountByToken(*token);
    } else {
        account = Database().GetAccount(*username);
        // A wrong password drops the account, so it ends in the same reply as an unknown name.
        if (account && !NexaSecurity::ValidatePassword(data->GetOr(AuthKeys::Password), account->Password))
            account.reset();
    }
    if (!account) {
        logInThrottle.Wrong(accountKey, address);
        return message.Respond(heldBack ? kTooManyLogIns : "Invalid Credentials", Unauthorized);
    }
    // The credentials were right, so this is recorded even if the log-in is refused below because
    // of another session.
    logInThrottle.Right(accountKey, address);

    // The other connection may be a dead one, so it goes and the next attempt succeeds.
    if (const auto* other = GetLoggedInUser(account->Username)) {
        other->Peer.Disconnect("Other user logged in");
        return message.Respond("This account is already logged in", Unauthorized);
    }
    FinishLogIn(message, std::move(*account));
}

void AuthModule::FinishLogIn(const IncommingMessage& message, AccountData account) {
    auto& peer = *message.Peer;
    // The extension has to be in place before the disconnect handler is added, since that handler
    // reads it. The map holds a plain pointer to it, so the entry must go when the peer does.
    // LoggedIn comes after the entry is made, so its listeners can find the user by name.
    auto& user = peer.AddExtension(std::make_shared<UserExtension>(peer, std::move(account)));
    peer.Disconnected.Add(*this, &AuthModule::OnUserDisconnected);
    loggedInUsers[TextRules::ToLower(user.Username())] = &user;
    LoggedIn.Raise(user);
    message.Respond(user.CreateInfoPacket(), Success);
}

void AuthModule::OnUserDisconnected(IPeer& peer) {
    auto& user = *peer.GetExtension<UserExtension>();
    // The entry is erased only if it is this very session, so a different session under the same
    // name keeps its place. LoggedOut is raised in both cases.
    if (GetLoggedInUser(user.Username()) == &user) loggedInUsers.erase(TextRules::ToLower(user.Username()));
    LoggedOut.Raise(user);
}

bool AuthModule::IsUsernameValid(const std::string& username) const {
    const auto looks = TextRules::LookAlikeKey(username);
    // Comparing look-alike keys also refuses names that merely resemble the guest prefix. An empty
    // prefix has to be left out, because every name starts with it and all would be refused.
    const bool looksLikeGuest = !GuestPrefix.empty() && looks.starts_with(TextRules::LookAlikeKey(GuestPrefix));
    return !looks.empty() && !Contains(username, " ") && ShownTexts::IsShowableName(username) && !looksLikeGuest;
}

bool AuthModule::ValidateEmail(const std::string& email) const {
    return Contains(email, "@") && Contains(email, ".") && !TextRules::HasControlCharacters(email);
}

// Returns null when the name is acceptable, otherwise the text to send back.
const char* AuthModule::UsernameRefusal(const std::string& username) const {
    const auto lower = TextRules::ToLower(username);
    if (!IsUsernameValid(lower)) return "Invalid Username";
    // A forbidden username must match the whole name, a forbidden word any part of it: the word
    // "adm" refuses "Badman". The name is lower-cased first, so entries need lower case to match.
    if (std::ranges::count(Config.ForbiddenUsernames, lower) > 0 ||
        std::ranges::any_of(Config.ForbiddenWordsInUsernames,
                            [&](const auto& word) { return Contains(lower, word); })) {
        return "Forbidden word used in username";
    }
    // Length is counted in UTF-16 units, so a character beyond U+FFFF counts as two. Both limits
    // are themselves allowed.
    const auto length = TextRules::Utf16Length(username);
    if (length < Config.UsernameMinChars || length > Config.UsernameMaxChars) return "Invalid usernanme length";
    return nullptr;
}

void AuthModule::HandleRegister(const IncommingMessage& message) {
    const auto data = Decrypt(message);
    if (!data) return;
    const auto* username = data->Find(AuthKeys::Username);
    const auto* password = data->Find(AuthKeys::Password);
    const auto* email = data->Find(AuthKeys::Email);
    const auto* user = message.Peer->GetExtension<UserExtension>();
    // A guest may register during its session, but a peer logged in with an account may not.
    if (!username || !password || !email || (user && !user->AccountData.IsGuest))
        return message.Respond("Invalid registration request", Error);
    if (const auto* refusal = UsernameRefusal(*username)) return message.Respond(refusal, Error);
    if (!ValidateEmail(TextRules::ToLower(*email))) return message.Respond("Invalid Email", Error);

    AccountData account{
        .Username = *username, .Password = NexaSecurity::CreateHash(*password), .Email = TextRules::ToLower(*email)};
    try {
        // Uniqueness is left to the store, which reports a clash by throwing. The reply does not
        // say whether the name or the e-mail was taken.
        Database().InsertNewAccount(account);
    } catch (const DuplicateKeyError& error) {
        Logs::Error(error.what());
        return message.Respond("Username or E-mail is already registered", Error);
    }
    // The account key is folded as in HandleLogIn, so both refer to the same throttle record.
    logInThrottle.Right(TextRules::Fold(account.Username), message.Peer->RemoteAddress());
    Registered.Raise(*message.Peer, account);
    // Registering does not itself log the peer in; FinishLogIn is reached only through a log-in
    // request.
    message.Respond(Success);
}

void AuthModule::HandleGetLoggedInCount(const IncommingMessage& message) {
    // Guests are counted too, as they enter the same map.
    message.Respond(static_cast<std::int32_t>(loggedInUsers.size()), Success);
}

void AuthModule::HandleGetPeerAccountInfo(const IncommingMessage& message) {
    // Rights are checked before the lookup, so a peer without them cannot learn which ids are
    // connected.
    if (!Server->HasServerRights(*message.Peer, GetPeerDataPermissionsLevel))
        return message.Respond("Unauthorized", Unauthorized);
    const auto peer = Server->GetPeer(message.AsInt());
    if (!peer) return message.Respond("Peer with a given ID is not in the game", Error);
    const auto* user = peer->GetExtension<UserExtension>();
    if (!user) return message.Respond("Peer has not been authenticated", Failed);
    message.Respond(PeerAccountInfoPacket{peer->Id(), user->Username(), user->AccountData.Properties}, Success);
}

}  // namespace Lattice::MasterServer
