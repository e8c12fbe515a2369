/*
 * Answers a peer's requests for an AES key, a permission level and its own GUID. Their handlers
 * work on the PeerSecurityExtension of the sending peer, which must be attached before a request
 * arrives. The level that a permission key earns is stored there, and HasServerRights reads it
 * back later.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "framework/core/security/crypto.h"
#include "framework/core/server/server_behaviour.h"

namespace Lattice::MasterServer {
namespace {

constexpr int kKeyTextLength = 8;

// The client chooses the key, and with it what the encryption costs the server.
constexpr std::size_t kMaxModulusBytes = 4096 / 8;
constexpr std::size_t kMaxExponentBytes = 4;

PeerSecurityExtension& SecurityOf(const IncommingMessage& message) {
    return *message.Peer->GetExtension<PeerSecurityExtension>();
}

// Two bytes for each letter, the low one first: "A" becomes 41 00. The text must be ASCII, as each
// char is widened by itself.
Bytes AsUtf16(std::string_view ascii) {
    EndianBinaryWriter writer(EndianBitConverter::Little);
    for (const char letter : ascii) writer.Write(static_cast<char16_t>(letter));
    return writer.Take();
}

}  // namespace

// A peer without the extension counts as level 0.
int ServerBehaviour::PermissionLevelOf(const IPeer& peer) {
    const auto* security = peer.GetExtension<PeerSecurityExtension>();
    return security ? security->PermissionLevel : 0;
}

bool ServerBehaviour::HasServerRights(const IPeer& peer, int level) const {
    const int held = PermissionLevelOf(peer);
    // Without a server key, only a loopback peer passes, and it still needs the level asked for.
    // With one, the peer must hold both that level and kServerPermissionLevel, so asking for less
    // admits nobody else.
    return held >= level && (ServerKey.empty() ? peer.IsLoopback() : held >= kServerPermissionLevel);
}

void ServerBehaviour::HandleAesKeyRequest(const IncommingMessage& message) {
    auto& security = SecurityOf(message);
    // Made once for each peer: a repeated request gets the same encrypted bytes, even if it brings
    // another public key.
    if (!security.AesKey) {
        const auto publicKey = Crypto::RsaPublicKey::FromXml(message.AsString());
        // Thrown, so that the peer hears the usual error answer and the log says why.
        if (publicKey.Modulus.size() > kMaxModulusBytes || publicKey.Exponent.size() > kMaxExponentBytes) {
            throw std::invalid_argument(fmt::format(
                "The public key is too large: a modulus of {} bytes and an exponent of {}, at most {} and {}",
                publicKey.Modulus.size(), publicKey.Exponent.size(), kMaxModulusBytes, kMaxExponentBytes));
        }
        const auto keyText = Nexa::Helper::CreateRandomString(kKeyTextLength);
        // Encrypted before AesKey is set: if this throws, the peer still has no key and its next
        // request starts over.
        security.AesKeyEncrypted = publicKey.Encrypt(AsUtf16(keyText));
        security.AesKey = keyText;
    }
    message.Respond(security.AesKeyEncrypted, ResponseStatus::Success);
}

void ServerBehaviour::HandlePermissionLevelRequest(const IncommingMessage& message) {
    const auto key = message.AsString();
    std::optional<int> earned;
    // An unset ServerKey must not match, or an empty request would earn the server's level.
    if (!ServerKey.empty() && Crypto::SecretsEqual(key, ServerKey)) earned = kServerPermissionLevel;
    for (const auto& entry : Permissions) {
        // The search goes on after a match, so the last matching entry wins, even over the server
        // key.
        if (Crypto::SecretsEqual(key, entry.Key)) earned = entry.PermissionLevel;
    }
    // An empty key that matches nothing is no error: the peer is told the level it already holds.
    if (!earned && !key.empty()) return message.Respond("Invalid permission key", ResponseStatus::Unauthorized);

    auto& level = SecurityOf(message).PermissionLevel;
    level = earned.value_or(level);
    message.Respond(level, ResponseStatus::Success);
}

void ServerBehaviour::HandleGetPeerGuidRequest(const IncommingMessage& message) {
    message.Respond(SecurityOf(message).UniqueGuid.ToBytes(), ResponseStatus::Success);
}

}  // namespace Lattice::MasterServer
