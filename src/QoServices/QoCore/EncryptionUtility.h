#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quillmoor {

/// Where the local encryption key and initialisation vector come from, each as Base64 text.
struct EncryptionSettings {
    /// 32 bytes.
    std::string key;
    /// 16 bytes.
    std::string initializationVector;
};
BOOST_DESCRIBE_STRUCT(EncryptionSettings, (), (key, initializationVector))

/// Encrypts short texts for local storage with AES-256 in CBC mode with PKCS#7 padding, as Base64 text.
class EncryptionUtility {
public:
    static constexpr std::size_t KEY_BYTES = 32;
    static constexpr std::size_t VECTOR_BYTES = 16;

    /// Throws std::invalid_argument when the key or the vector is not Base64 of the right length.
    explicit EncryptionUtility(const EncryptionSettings& settings);

    /// The UTF-8 bytes of the text, encrypted, as Base64.
    std::string Encrypt(std::string_view plainText) const;
    /// Nothing when the text is not Base64 or does not decrypt with this key and vector.
    std::optional<std::string> Decrypt(std::string_view cipherText) const;

private:
    std::array<unsigned char, KEY_BYTES> _key{};
    std::array<unsigned char, VECTOR_BYTES> _initializationVector{};
};

} // namespace quillmoor
