/*
 * Turns typed values into text, encrypts the text and stores it under the caller's key; reading
 * runs the same steps backwards. Setters go through Store and getters through Load, so encryption
 * happens in one place. A failure at any reading step becomes an empty optional, which each getter
 * replaces with the caller's default without writing that default back.
 */
#include "QoServices/QoCore/EncryptedPreferences.h"

#include "QoServices/QoCore/InvariantNumberFormat.h"
#include "QoServices/QoCore/StringUtils.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace quillmoor {

namespace {
constexpr std::string_view TRUE_TEXT = "True";
constexpr std::string_view FALSE_TEXT = "False";

// Lengths may differ, as the four-iterator std::equal then returns false. The casts are needed
// because std::tolower is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

/// "True" or "False" in any case, with blanks around it allowed.
std::optional<bool> TryParseBool(std::string_view text) {
    const std::string_view trimmed = InvariantNumberFormat::TrimBlanks(text);
    if (SameLetters(trimmed, TRUE_TEXT)) {
        return true;
    }
    if (SameLetters(trimmed, FALSE_TEXT)) {
        return false;
    }
    return std::nullopt;
}
} // namespace

void EncryptedPreferences::Store(const std::string& key, const std::string& plainText) {
    _preferences.SetString(key, _encryption.Encrypt(plainText));
}

std::optional<std::string> EncryptedPreferences::Load(const std::string& key) const {
    const std::optional<std::string> stored = _preferences.GetString(key);
    // Empty stored text counts as missing. A stored value of no characters is still told apart
    // from this, because its encrypted form holds a full padding block and so is not empty.
    if (StringUtils::IsNullOrEmpty(stored)) {
        return std::nullopt;
    }
    return _encryption.Decrypt(*stored);
}

void EncryptedPreferences::SetInt(const std::string& key, std::int32_t value) {
    Store(key, std::to_string(value));
}

// Text that decrypts but is not a whole number within 32 bits also gives the default.
std::int32_t EncryptedPreferences::GetInt(const std::string& key, std::int32_t defaultValue) const {
    const auto plain = Load(key);
    const auto value = plain ? InvariantNumberFormat::TryParseInt32(*plain) : std::nullopt;
    return value.value_or(defaultValue);
}

// The type is not stored with the value, only its text, so the getter must match the setter used
// for the key.
void EncryptedPreferences::SetFloat(const std::string& key, float value) {
    Store(key, InvariantNumberFormat::FormatFloat(value));
}

float EncryptedPreferences::GetFloat(const std::string& key, float defaultValue) const {
    const auto plain = Load(key);
    const auto value = plain ? InvariantNumberFormat::TryParseFloat(*plain) : std::nullopt;
    return value.value_or(defaultValue);
}

void EncryptedPreferences::SetBool(const std::string& key, bool value) {
    Store(key, std::string{value ? TRUE_TEXT : FALSE_TEXT});
}

bool EncryptedPreferences::GetBool(const std::string& key, bool defaultValue) const {
    const auto plain = Load(key);
    // Reading accepts "true" or " TRUE " too, though SetBool writes only the two constants above.
    const auto value = plain ? TryParseBool(*plain) : std::nullopt;
    return value.value_or(defaultValue);
}

void EncryptedPreferences::SetString(const std::string& key, const std::string& value) {
    Store(key, value);
}

// There is no parsing step here: whatever text decrypts is returned as it is, even if another
// setter wrote it.
std::string EncryptedPreferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return Load(key).value_or(defaultValue);
}

} // namespace quillmoor
