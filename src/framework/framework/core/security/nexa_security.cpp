/*
 * Fetches a connection's shared key text, raises permission levels, and encrypts data and hashes
 * passwords. `GetAesKey` sends an RSA public key, decrypts the reply and keeps the text on the
 * connection's peer. `EncryptAES` and `DecryptAES` take such a text and derive the actual AES key
 * from it, with a salt from the settings. Password hashes use the same derivation, but each has
 * its own random salt.
 */
#include "framework/core/security/nexa_security.h"

#include "engine/platform/settings.h"
#include "framework/core/logging/logs.h"
#include "framework/core/nexa.h"
#include "framework/core/security/crypto.h"
#include "framework/core/security/peer_security_extension.h"
#include "framework/core/text_rules.h"

namespace Lattice::MasterServer {
namespace {

// Also goes into the AES key, so both ends of a connection must agree on it. Stored password
// hashes carry their own count and survive a change.
constexpr int kIterations = 1000;
constexpr std::size_t kHashSaltBytes = 24;
constexpr std::size_t kHashBytes = 24;

// These two hang on a client's peer, which every new connection replaces.

struct EncryptionData {
    Crypto::RsaKeyPair keyPair;
    // Empty until a reply has been decrypted.
    std::optional<std::string> aesKey;
};

// Carries no data: its presence on a peer is the mark.
struct ServerKeyPresented {};

// Both ends need the same `master.salt` setting, or they derive different keys from the same text.
Bytes AesKeyOf(std::string_view sharedKey) {
    return Crypto::DeriveKey(sharedKey, BytesOf(Settings::Get("master.salt").Text()), kIterations,
                             Crypto::kAesKeyBytes);
}

/// The key text travels as UTF-16 and consists of hexadecimal digits.
std::string ReadKeyText(ByteView utf16) {
    std::string text;
    for (EndianBinaryReader reader(utf16, EndianBitConverter::Little); reader.BytesLeft() > 0;) {
        text += static_cast<char>(reader.Read<char16_t>());
    }
    return text;
}

}  // namespace

void NexaSecurity::GetAesKey(AesKeyCallback callback, IClientSocket* connection) {
    auto& socket = Use(connection);
    if (!socket.IsConnected()) return callback(std::nullopt);
    auto* known = socket.Peer()->GetExtension<EncryptionData>();
    // `RsaKeySize` is read only here, so changing it later does not affect a peer that already has
    // its key pair.
    auto& data =
        known ? *known : socket.Peer()->AddExtension(std::make_shared<EncryptionData>(Crypto::RsaKeyPair(RsaKeySize)));
    if (data.aesKey) return callback(data.aesKey);

    socket.SendMessage(
        NexaOpCodes::AesKeyRequest, data.keyPair.PublicKey().ToXml(),
        [&data, callback = std::move(callback)](ResponseStatus status, const IncommingMessage& response) {
            try {
                // Calls made before the first reply each send a request. The first text to be
                // decrypted is kept, and later replies pass that one on.
                if (!data.aesKey && status == ResponseStatus::Success) {
                    data.aesKey = ReadKeyText(data.keyPair.Decrypt(response.AsBytes()));
                }
            } catch (const std::exception& error) {
                Logs::Error(error.what());
            }
            // Still empty after a refusal or a failed decryption; a later call then asks again
            // with the same key pair.
            callback(data.aesKey);
        });
}

void NexaSecurity::RequestPermissionLevel(const std::string& key, PermissionLevelCallback callback,
                                          IClientSocket* connection) {
    const auto keep = WhileAlive(
        *this, [this, callback = std::move(callback)](const std::optional<int>& level, const std::string& error) {
            // A refusal leaves the current level as it was. On success the event is raised before
            // the callback runs, so listeners hear of the new level first.
            if (level) {
                CurrentPermissionLevel = *level;
                PermissionsLevelChanged.Raise();
            }
            callback(level, error);
        });
    Use(connection).SendMessage(NexaOpCodes::RequestPermissionLevel, key, ToResponseCallback<int>(keep, kUnknownError));
}

void NexaSecurity::PresentServerKey(IClientSocket& connection) {
    const auto key = ServerKey();
    if (key.empty() || !connection.IsConnected() || connection.Peer()->HasExtension<ServerKeyPresented>()) return;
    // Marked before the reply arrives, so calls made meanwhile do not send the key again. A
    // refused key is not retried on this connection either.
    connection.Peer()->AddExtension(std::make_shared<ServerKeyPresented>());
    const auto report = [](const std::optional<int>& level, const std::string& error) {
        if (!level) Logs::Error("The master did not accept the server key: " + error);
    };
    Nexa::Security().RequestPermissionLevel(key, report, &connection);
}

Bytes NexaSecurity::EncryptAES(ByteView data, std::string_view sharedKey) {
    EndianBinaryWriter plain;
    // The length goes inside the encryption. With 10 bytes of data the plain text is 14, padded to
    // 16, and the whole output is 4 + 16 + 16 = 36 bytes.
    plain.WriteBlock(data);
    const auto iv = Crypto::RandomBytes(Crypto::kAesBlockBytes);

    EndianBinaryWriter output(EndianBitConverter::Little);
    output.WriteBlock(iv);
    // The cipher object only views the key and IV. The derived key is a temporary that lasts to
    // the end of this statement, so the object must not be kept beyond it.
    output.Write(Crypto::AesCbc{.key = AesKeyOf(sharedKey), .iv = iv}.Encrypt(plain.Take()));
    return output.Take();
}

Bytes NexaSecurity::DecryptAES(ByteView encrypted, std::string_view sharedKey) {
    EndianBinaryReader input(encrypted, EndianBitConverter::Little);
    if (input.BytesLeft() < sizeof(std::int32_t))
        throw std::runtime_error("Stream did not contain properly formatted byte array");
    const auto ivLength = input.Read<std::int32_t>();
    // Compares a signed with an unsigned number without converting either. An IV that fits but is
    // not 16 bytes long is refused later, by the cipher.
    if (ivLength < 0 || std::cmp_greater(ivLength, input.BytesLeft()))
        throw std::runtime_error("Did not read byte array properly");
    const auto iv = input.ReadBytes(ivLength);

    // What is left after the IV is all cipher text: 16 of the 36 bytes in the example of
    // `EncryptAES`.
    const auto plain = Crypto::AesCbc{.key = AesKeyOf(sharedKey), .iv = iv}.Decrypt(encrypted.last(input.BytesLeft()));
    // A length that is negative or runs past the end is an error, as a short IV is: a wrong key passes the padding
    // check one time in 256, and its length is then all but never one that fits.
    EndianBinaryReader contents(plain);
    const auto data = contents.ReadBytesOrThrow(contents.Read<std::int32_t>());
    return {data.begin(), data.end()};
}

std::string NexaSecurity::CreateHash(std::string_view password) {
    const auto salt = Crypto::RandomBytes(kHashSaltBytes);
    const auto hash = Crypto::DeriveKey(password, salt, kIterations, kHashBytes);
    // Base64 has no colon, so the separators stay unambiguous. 24 bytes make 32 characters, which
    // gives 70 in all.
    return fmt::format("{}:{}:{}", kIterations, Crypto::ToBase64(salt), Crypto::ToBase64(hash));
}

bool NexaSecurity::ValidatePassword(std::string_view password, std::string_view storedHash) {
    if (std::ranges::count(storedHash, ':') != 2) return false;
    const auto first = storedHash.find(':');
    const auto second = storedHash.rfind(':');
    // Text that is no number becomes 0 and is refused below.
    const auto iterations = TextRules::ParseInt(storedHash.substr(0, first)).value_or(0);
    const auto salt = Crypto::FromBase64(storedHash.substr(first + 1, second - first - 1));
    const auto expected = Crypto::FromBase64(storedHash.substr(second + 1));
    // An empty hash must not pass: a key derived to zero length would equal it for every password.
    if (iterations < 1 || !salt || !expected || expected->empty()) return false;
    // The count, salt and length come from the stored text, so hashes made with other constants
    // still verify.
    const auto actual = Crypto::DeriveKey(password, *salt, iterations, expected->size());
    return Crypto::SecretsEqual(Crypto::ToBase64(actual), Crypto::ToBase64(*expected));
}

}  // namespace Lattice::MasterServer
