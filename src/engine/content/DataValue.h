#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quill {

/// A content or stored-data error; its text says where (file and field) and what was expected.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A tree of data as read from or written to JSON. Objects keep their keys in the order written.
class DataValue {
public:
    using Array = std::vector<DataValue>;
    using Object = std::vector<std::pair<std::string, DataValue>>;

    DataValue() = default;
    DataValue(std::nullptr_t) {}
    DataValue(bool value) : _value(value) {}
    DataValue(int value) : _value(static_cast<std::int64_t>(value)) {}
    DataValue(std::int64_t value) : _value(value) {}
    DataValue(double value) : _value(value) {}
    DataValue(float value) : _value(static_cast<double>(value)) {}
    DataValue(std::string value) : _value(std::move(value)) {}
    DataValue(const char* value) : _value(std::string{value}) {}
    DataValue(Array value) : _value(std::move(value)) {}
    DataValue(Object value) : _value(std::move(value)) {}

    static DataValue MakeObject() { return DataValue{Object{}}; }
    static DataValue MakeArray() { return DataValue{Array{}}; }

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    bool AsBool() const { return std::get<bool>(_value); }
    std::int64_t AsInteger() const { return std::get<std::int64_t>(_value); }
    double AsNumber() const;
    const std::string& AsString() const { return std::get<std::string>(_value); }
    const Array& AsArray() const { return std::get<Array>(_value); }
    Array& AsArray() { return std::get<Array>(_value); }
    const Object& AsObject() const { return std::get<Object>(_value); }
    Object& AsObject() { return std::get<Object>(_value); }

    /// The member of an object, or null when absent.
    const DataValue* Find(std::string_view key) const;
    DataValue* Find(std::string_view key);
    /// Sets a member of an object, keeping the position of an existing key.
    void Set(std::string key, DataValue value);
    void Push(DataValue value) { AsArray().push_back(std::move(value)); }

    /// The kind in words, for error texts: "a number", "an object" ...
    std::string_view KindName() const;

    bool operator==(const DataValue& other) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

/// Parses JSON text; `source` names the file in the error.
DataValue ParseData(std::string_view text, std::string_view source);
/// Reads and parses a JSON file.
DataValue ReadDataFile(const std::filesystem::path& path);
/// Writes JSON text; floats keep enough digits to read back the same value.
std::string PrintData(const DataValue& value, bool pretty = false);

} // namespace quill
