#pragma once

#include <optional>
#include <string>

namespace quill {

/// Small local key-value settings that survive restarts.
class IPreferences {
public:
    virtual ~IPreferences() = default;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::optional<int> GetInt(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    /// Makes every change durable now.
    virtual void Save() = 0;
};

} // namespace quill
