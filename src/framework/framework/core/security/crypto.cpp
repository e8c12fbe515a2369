/*
 * Wraps OpenSSL's random source, Base64, SHA-256, AES-256-CBC and RSA so that callers deal only in
 * bytes and text. OpenSSL objects sit in owning handles, which free them on each way out,
 * exceptions included. `Require` turns a failed step into `std::runtime_error`, while unreadable
 * Base64 comes back from `FromBase64` as nothing. A key pair's private half stays inside its
 * object; the public half travels as XML and is built into an OpenSSL key again for each
 * encryption.
 */
#include "framework/core/security/crypto.h"

#include <fmt/format.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>

#include "framework/core/serialization/endian_binary_writer.h"

namespace Lattice::Crypto {
namespace {

template <class T, auto Free>
struct Release {
    // `std::unique_ptr` calls this only for a non-null pointer, so a handle whose creation failed
    // needs no special care.
    void operator()(T* handle) const { Free(handle); }
};
template <class T, auto Free>
using Handle = std::unique_ptr<T, Release<T, Free>>;
using BigNumber = Handle<BIGNUM, BN_free>;
using KeyHandle = Handle<EVP_PKEY, EVP_PKEY_free>;
using KeyContext = Handle<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;

// Empties the thread's OpenSSL error queue before throwing, so that no stale entry is left for a
// later call. Callers chain their steps with `&&`, which stops at the first failure and keeps a
// null handle out of the next step.
void Require(bool succeeded, const char* what) {
    if (succeeded) return;
    ERR_clear_error();
    throw std::runtime_error(what);
}

int Length(ByteView data) { return static_cast<int>(data.size()); }

Bytes RunAes(const AesCbc& aes, ByteView input, bool encrypt) {
    // OpenSSL reads the key and IV through bare pointers and is not told their sizes, so a short
    // view has to be refused here.
    Require(aes.key.size() == kAesKeyBytes && aes.iv.size() == kAesBlockBytes, "Wrong AES key or IV size");
    const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes in give 16 from the
    // update and 16 from the final step, 32 in a buffer of 36.
    Bytes output(input.size() + kAesBlockBytes);
    int body = 0;
    int tail = 0;
    Require(
        context &&
            EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, aes.key.data(), aes.iv.data(), encrypt) == 1 &&
            EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), Length(input)) == 1 &&
            EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) == 1,
        "Padding is invalid and cannot be removed");
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

// One body serves both directions; the init and run functions passed must belong together. When
// encrypting, the padding takes at least 11 bytes, so a 512-bit key (64 bytes) accepts at most 53
// bytes of input.
template <auto Initialize, auto Run>
Bytes RunRsa(EVP_PKEY* key, ByteView input) {
    const KeyContext context(EVP_PKEY_CTX_new(key, nullptr));
    Bytes output(static_cast<std::size_t>(EVP_PKEY_get_size(key)));
    // Holds the buffer's room on the way in and the bytes written on the way out, which are fewer
    // after a decryption.
    auto size = output.size();
    Require(context && Initialize(context.get()) == 1 &&
                EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) == 1 &&
                Run(context.get(), output.data(), &size, input.data(), input.size()) == 1,
            "The RSA operation failed");
    output.resize(size);
    return output;
}

Bytes NumberOf(const EVP_PKEY* key, const char* name) {
    // Being null, it makes OpenSSL allocate the number, which is then ours to free.
    BIGNUM* found = nullptr;
    Require(EVP_PKEY_get_bn_param(key, name, &found) == 1, "The RSA key lacks a parameter");
    const BigNumber number(found);
    // The bytes are big-endian without leading zeros: 65537 becomes 01 00 01.
    Bytes bytes(static_cast<std::size_t>(BN_num_bytes(found)));
    BN_bn2bin(found, bytes.data());
    return bytes;
}

Bytes ElementOf(std::string_view xml, std::string_view name) {
    const auto opening = fmt::format("<{}>", name);
    const auto start = xml.find(opening);
    // A missing opening tag leaves `start` at `npos`, and a search from there finds nothing, so
    // the one check below covers both tags.
    const auto end = xml.find(fmt::format("</{}>", name), start);
    Require(end != std::string_view::npos, "Malformed public key");
    auto value = FromBase64(xml.substr(start + opening.size(), end - start - opening.size()));
    Require(value && !value->empty(), "Malformed public key");
    return std::move(*value);
}

}  // namespace

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    Require(RAND_bytes(bytes.data(), Length(bytes)) == 1, "No random bytes are available");
    return bytes;
}

std::string ToBase64(ByteView data) {
    Bytes text(EVP_ENCODE_LENGTH(data.size()));
    // The count returned leaves out the terminating zero that OpenSSL also writes: 3 bytes give 4
    // characters.
    return {text.begin(), text.begin() + EVP_EncodeBlock(text.data(), data.data(), Length(data))};
}

std::optional<Bytes> FromBase64(std::string_view text) {
    Bytes data(text.size());
    const int length = EVP_DecodeBlock(data.data(), BytesOf(text).data(), Length(BytesOf(text)));
    // The library decodes padding as zero bytes.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // A failed decode returns -1, which is below any padding. "QQ==" decodes to 3 bytes, less 2
    // for padding, which leaves 1.
    if (length < padding) return std::nullopt;
    data.resize(static_cast<std::size_t>(length - padding));
    return data;
}

std::string Digest(std::string_view secret) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    SHA256(BytesOf(secret).data(), secret.size(), digest.data());
    return ToBase64(digest);
}

bool SecretsEqual(std::string_view first, std::string_view second) {
    // The sizes must match first, because the comparison reads that many bytes from both.
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

Bytes AesCbc::Encrypt(ByteView plain) const { return RunAes(*this, plain, true); }

Bytes AesCbc::Decrypt(ByteView cipher) const { return RunAes(*this, cipher, false); }

RsaPublicKey RsaPublicKey::FromXml(std::string_view xml) {
    // The tag is matched without its closing bracket, so a root element with attributes passes
    // too.
    Require(xml.find("<RSAParameters") != std::string_view::npos, "Malformed public key");
    return {.Exponent = ElementOf(xml, "Exponent"), .Modulus = ElementOf(xml, "Modulus")};
}

std::string RsaPublicKey::ToXml() const {
    return fmt::format("<RSAParameters><Exponent>{}</Exponent><Modulus>{}</Modulus></RSAParameters>",
                       ToBase64(Exponent), ToBase64(Modulus));
}

Bytes RsaPublicKey::Encrypt(ByteView plain) const {
    // The builder only refers to these numbers until it is turned into parameters, so they must
    // outlive that step.
    const BigNumber modulus(BN_bin2bn(Modulus.data(), Length(Modulus), nullptr));
    const BigNumber exponent(BN_bin2bn(Exponent.data(), Length(Exponent), nullptr));
    const Handle<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    Require(modulus && exponent && builder &&
                OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) == 1 &&
                OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()) == 1,
            "Malformed public key");
    const Handle<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* imported = nullptr;
    Require(parameters && context && EVP_PKEY_fromdata_init(context.get()) == 1 &&
                EVP_PKEY_fromdata(context.get(), &imported, EVP_PKEY_PUBLIC_KEY, parameters.get()) == 1,
            "Malformed public key");
    // The temporary handle owns the imported key until the end of this statement, after the
    // encryption has run.
    return RunRsa<EVP_PKEY_encrypt_init, EVP_PKEY_encrypt>(KeyHandle(imported).get(), plain);
}

// Defined here so that the header needs no OpenSSL types. Copies of a pair share this one key.
struct RsaKeyPair::Key {
    KeyHandle handle;
};

RsaKeyPair::RsaKeyPair(int bits) : key(std::make_shared<Key>()) {
    key->handle.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<std::size_t>(bits)));
    Require(key->handle != nullptr, "No RSA key could be made");
}

RsaPublicKey RsaKeyPair::PublicKey() const {
    return {.Exponent = NumberOf(key->handle.get(), OSSL_PKEY_PARAM_RSA_E),
            .Modulus = NumberOf(key->handle.get(), OSSL_PKEY_PARAM_RSA_N)};
}

Bytes RsaKeyPair::Decrypt(ByteView cipher) const {
    return RunRsa<EVP_PKEY_decrypt_init, EVP_PKEY_decrypt>(key->handle.get(), cipher);
}

}  // namespace Lattice::Crypto
