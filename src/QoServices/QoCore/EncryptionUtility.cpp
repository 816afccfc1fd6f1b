/*
 * Encrypts text with OpenSSL's AES-256-CBC and wraps the result in Base64, and undoes both steps
 * on the way back. The constructor decodes the key and vector once, and both directions then use
 * them unchanged. Each call makes its own cipher context, so no cipher state passes from one call
 * to the next. Encrypt reports failure by throwing, while Decrypt returns nothing for text it
 * cannot turn back.
 */
#include "QoServices/QoCore/EncryptionUtility.h"

#include "QoServices/QoCore/Base64.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace quillmoor {

namespace {
// The AES block size. Cipher text is a whole number of these blocks, and padding adds from 1 to 16
// bytes.
constexpr int BLOCK_BYTES = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// N comes from the destination array, so one check serves both the 32-byte key and the 16-byte
// vector. It throws before copying anything.
template <std::size_t N>
void DecodeInto(std::array<unsigned char, N>& out, const std::string& text, std::string_view what) {
    const auto bytes = Base64::Decode(text);
    if (!bytes || bytes->size() != N) {
        throw std::invalid_argument(
            fmt::format("The encryption {} must be {} bytes as Base64 text", what, N));
    }
    std::copy(bytes->begin(), bytes->end(), out.begin());
}

// The owning pointer frees the context on every way out, including the throws and early returns of
// the callers.
CipherContext NewContext() {
    CipherContext context{EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free};
    if (!context) {
        throw std::runtime_error("Cannot create a cipher context");
    }
    return context;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
// The writable overload is for output buffers; constant strings and views take the one above.
unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
} // namespace

EncryptionUtility::EncryptionUtility(const EncryptionSettings& settings) {
    DecodeInto(_key, settings.key, "key");
    DecodeInto(_initializationVector, settings.initializationVector, "initialisation vector");
}

std::string EncryptionUtility::Encrypt(std::string_view plainText) const {
    const CipherContext context = NewContext();
    // Leaves room for the largest padding. A text of 20 bytes gets a buffer of 36 and fills 32 of
    // it; one of 16 bytes needs all 32, as padding then adds a full block.
    std::string cipher(plainText.size() + BLOCK_BYTES, '\0');
    int written = 0;
    int finalWritten = 0;
    // The order matters: Update sets written, and Final appends the last padded block at that
    // offset. The || operators run the calls from left to right and stop at the first failure.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, _key.data(),
                           _initializationVector.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), Bytes(cipher), &written, Bytes(plainText),
                          static_cast<int>(plainText.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), Bytes(cipher) + written, &finalWritten) != 1) {
        throw std::runtime_error("Encryption failed");
    }
    cipher.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return Base64::Encode(cipher);
}

std::optional<std::string> EncryptionUtility::Decrypt(std::string_view cipherText) const {
    const auto cipher = Base64::Decode(cipherText);
    // Padded cipher text has at least one block and no partial block, so other lengths are refused
    // before a context is made.
    if (!cipher || cipher->empty() || cipher->size() % BLOCK_BYTES != 0) {
        return std::nullopt;
    }
    const CipherContext context = NewContext();
    // While padding is on, OpenSSL asks for room for the input plus one block during decryption.
    std::string plain(cipher->size() + BLOCK_BYTES, '\0');
    int written = 0;
    int finalWritten = 0;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, _key.data(),
                           _initializationVector.data()) != 1 ||
        EVP_DecryptUpdate(context.get(), Bytes(plain), &written, Bytes(*cipher),
                          static_cast<int>(cipher->size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), Bytes(plain) + written, &finalWritten) != 1) {
        return std::nullopt; // a wrong key or a damaged text shows as bad padding
    }
    // Cuts off the padding and the spare room: for 20 bytes of text in 32 of cipher, Update writes
    // 16 and Final 4.
    plain.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return plain;
}

} // namespace quillmoor
