// PBKDF2 (RFC 8018) over OpenSSL's plain SHA-1 functions. The library's own PBKDF2 allocates in every round and takes
// over twice as long, and one derivation is most of what a log-in costs the master.
#define OPENSSL_SUPPRESS_DEPRECATED

#include <openssl/sha.h>

#include <algorithm>
#include <array>

#include "framework/core/security/crypto.h"
#include "framework/core/serialization/endian_binary_writer.h"

namespace Lattice::Crypto {
namespace {

using Sha1Digest = std::array<std::uint8_t, SHA_DIGEST_LENGTH>;

/// HMAC (RFC 2104), with the key hashed in once.
class HmacSha1 {
public:
    explicit HmacSha1(ByteView key) : inner(Keyed(key, kInnerPad)), outer(Keyed(key, kOuterPad)) {}

    Sha1Digest operator()(ByteView message) const { return Finish(outer, Finish(inner, message)); }

private:
    static constexpr std::uint8_t kInnerPad = 0x36;
    static constexpr std::uint8_t kOuterPad = 0x5C;

    static SHA_CTX Keyed(ByteView key, std::uint8_t pad) {
        std::array<std::uint8_t, SHA_CBLOCK> block{};
        if (key.size() > block.size()) {
            SHA1(key.data(), key.size(), block.data());
        } else {
            std::ranges::copy(key, block.begin());
        }
        for (auto& byte : block) byte ^= pad;
        SHA_CTX state;
        SHA1_Init(&state);
        SHA1_Update(&state, block.data(), block.size());
        return state;
    }

    static Sha1Digest Finish(SHA_CTX state, ByteView message) {
        Sha1Digest digest;
        SHA1_Update(&state, message.data(), message.size());
        SHA1_Final(digest.data(), &state);
        return digest;
    }

    SHA_CTX inner;
    SHA_CTX outer;
};

}  // namespace

Bytes DeriveKey(std::string_view secret, ByteView salt, int iterations, std::size_t length) {
    const HmacSha1 hmac(BytesOf(secret));
    Bytes key;
    for (std::int32_t blockNumber = 1; key.size() < length; ++blockNumber) {
        EndianBinaryWriter seed;
        seed.Write(salt);
        seed.Write(blockNumber);
        auto round = hmac(seed.Take());
        auto block = round;
        for (int done = 1; done < iterations; ++done) {
            round = hmac(round);
            std::transform(block.begin(), block.end(), round.begin(), block.begin(), std::bit_xor());
        }
        key.insert(key.end(), block.begin(), block.end());
    }
    key.resize(length);
    return key;
}

}  // namespace Lattice::Crypto
