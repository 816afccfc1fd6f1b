#pragma once

#include "QoServices/QoCore/EncryptionUtility.h"
#include "engine/ports/IPreferences.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quillmoor {

/// Keeps values in the local preferences as encrypted text, so that they cannot be read or edited in
/// place. A value that is missing, does not decrypt or does not parse reads as the caller's default.
class EncryptedPreferences {
public:
    EncryptedPreferences(quill::IPreferences& preferences, const EncryptionUtility& encryption)
        : _preferences(preferences), _encryption(encryption) {}

    void SetInt(const std::string& key, std::int32_t value);
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const;
    void SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float defaultValue) const;
    void SetBool(const std::string& key, bool value);
    bool GetBool(const std::string& key, bool defaultValue) const;
    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& defaultValue) const;

    void DeleteKey(const std::string& key) { _preferences.DeleteKey(key); }
    void DeleteAll() { _preferences.DeleteAll(); }

private:
    void Store(const std::string& key, const std::string& plainText);
    /// Nothing when the stored text is missing or empty or does not decrypt.
    std::optional<std::string> Load(const std::string& key) const;

    quill::IPreferences& _preferences;
    const EncryptionUtility& _encryption;
};

} // namespace quillmoor
