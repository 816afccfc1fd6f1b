/*
 * Keeps strings and ints under one set of keys, so setting a key replaces its earlier value even
 * when that had the other type. Nothing is written out: saving only adds to a count that callers
 * can read back.
 */
#pragma once

#include "engine/ports/IPreferences.h"

#include <map>
#include <variant>

namespace quill {

/// Preferences kept in memory, for headless runs and tests.
class MemoryPreferences final : public IPreferences {
public:
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override { _values[key] = value; }
    std::optional<int> GetInt(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override { _values[key] = value; }
    // True for either type, so a getter can still return empty for a key that exists.
    bool HasKey(const std::string& key) const override { return _values.contains(key); }
    void DeleteKey(const std::string& key) override { _values.erase(key); }
    void DeleteAll() override { _values.clear(); }
    void Save() override { ++_saves; }
    int SaveCount() const { return _saves; }

private:
    std::map<std::string, std::variant<std::string, int>> _values;
    int _saves = 0;
};

} // namespace quill
