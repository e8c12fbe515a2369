#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/core/lattice.h"

/// The primitives behind the key exchange and the stores. Failures throw `std::runtime_error`.
namespace Lattice::Crypto {

constexpr std::size_t kAesBlockBytes = 16;
constexpr std::size_t kAesKeyBytes = 32;

Bytes RandomBytes(std::size_t count);
std::string ToBase64(ByteView data);
std::optional<Bytes> FromBase64(std::string_view text);

/// SHA-256 as Base64: the form in which tokens and mail codes are stored.
std::string Digest(std::string_view secret);
/// Compares secrets in a time that does not tell where they differ.
bool SecretsEqual(std::string_view first, std::string_view second);

/// PBKDF2 with HMAC-SHA1.
Bytes DeriveKey(std::string_view secret, ByteView salt, int iterations, std::size_t length);

/// AES-256 in CBC mode with PKCS#7 padding.
struct AesCbc {
    ByteView key;
    ByteView iv;

    Bytes Encrypt(ByteView plain) const;
    Bytes Decrypt(ByteView cipher) const;
};

/// The public half of an RSA key, both numbers big-endian.
struct RsaPublicKey {
    Bytes Exponent;
    Bytes Modulus;

    /// Reads the "RSAParameters" document of the key exchange.
    static RsaPublicKey FromXml(std::string_view xml);
    std::string ToXml() const;
    /// With PKCS#1 version 1.5 padding.
    Bytes Encrypt(ByteView plain) const;
};

class RsaKeyPair {
public:
    explicit RsaKeyPair(int bits);

    RsaPublicKey PublicKey() const;
    Bytes Decrypt(ByteView cipher) const;

private:
    struct Key;
    std::shared_ptr<Key> key;
};

}  // namespace Lattice::Crypto
