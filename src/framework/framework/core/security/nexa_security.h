#pragma once

#include "framework/core/nexa_base_client.h"

namespace Lattice::MasterServer {

/// The client's side of the key exchange and of permissions, and the ciphers and hashes that both sides use.
class NexaSecurity : public NexaBaseClient {
public:
    using AesKeyCallback = std::function<void(const std::optional<std::string>& key)>;
    using PermissionLevelCallback = ResultCallback<int>;

    using NexaBaseClient::NexaBaseClient;

    /// The connection's shared key text, or nothing. It is asked for once for each connection that is made.
    void GetAesKey(AesKeyCallback callback, IClientSocket* connection = nullptr);
    void RequestPermissionLevel(const std::string& key, PermissionLevelCallback callback,
                                IClientSocket* connection = nullptr);

    /// Shows the server key, if there is one, once for each connection that is made. The calls that need a server's
    /// rights do this ahead of their request, so a player's client never sends the key.
    static void PresentServerKey(IClientSocket& connection);

    /// The IV's length (little-endian), the IV, then the data and its length under AES.
    static Bytes EncryptAES(ByteView data, std::string_view sharedKey);
    /// Throws on malformed data or a wrong key.
    static Bytes DecryptAES(ByteView encrypted, std::string_view sharedKey);

    /// "iterations:salt:hash", the last two in Base64.
    static std::string CreateHash(std::string_view password);
    /// A malformed stored hash matches no password.
    static bool ValidatePassword(std::string_view password, std::string_view storedHash);

    int RsaKeySize = 512;
    int CurrentPermissionLevel = 0;
    Event<> PermissionsLevelChanged;
};

}  // namespace Lattice::MasterServer
