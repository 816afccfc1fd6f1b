/*
 * Converts between JSON text and DataValue trees. On reading, ParseData lets the JSON parser send
 * its events to a TreeBuilder, which puts each value straight into its final place; ReadDataFile
 * loads the text first. On writing, PrintData copies the tree into a library document and dumps
 * that. Objects are vectors of pairs, so lookups scan them and the written order survives.
 */
#include "engine/content/DataValue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include <fmt/format.h>

namespace quill {

// Integers are widened, exactly up to 2^53 in size. A value that is no number makes std::get throw
// std::bad_variant_access.
double DataValue::AsNumber() const {
    if (IsInteger()) {
        return static_cast<double>(AsInteger());
    }
    return std::get<double>(_value);
}

// Calling this on anything but an object throws std::bad_variant_access; null means just that the
// key is absent.
const DataValue* DataValue::Find(std::string_view key) const {
    for (const auto& [name, value] : AsObject()) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

// The cast is legitimate because this object is not const here. The pointer lasts until the object
// gains a member, which can move its storage.
DataValue* DataValue::Find(std::string_view key) {
    return const_cast<DataValue*>(static_cast<const DataValue*>(this)->Find(key));
}

void DataValue::Set(std::string key, DataValue value) {
    if (DataValue* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    AsObject().emplace_back(std::move(key), std::move(value));
}

std::string_view DataValue::KindName() const {
    // The cases follow the order of the variant's alternatives, so a change to that list must be
    // made here too.
    switch (_value.index()) {
    case 0:
        return "null";
    case 1:
        return "a boolean";
    case 2:
        return "an integer";
    case 3:
        return "a number";
    case 4:
        return "a string";
    case 5:
        return "an array";
    default:
        return "an object";
    }
}

namespace {

using Json = nlohmann::ordered_json;

/// Builds the tree straight from the parser's events, without a parsed document in between. A key
/// written twice keeps its first place and its last value, as a parsed document would.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit TreeBuilder(std::string_view source) : _source(source) {}

    // Moves the tree out, so it is called once, after parsing has finished.
    DataValue Take() { return std::move(_root); }

    bool null() override { return Put(DataValue{}); }
    bool boolean(bool value) override { return Put(DataValue{value}); }
    bool number_integer(number_integer_t value) override { return Put(DataValue{std::int64_t{value}}); }
    bool number_unsigned(number_unsigned_t value) override {
        return Put(DataValue{static_cast<std::int64_t>(value)});
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(DataValue{value}); }
    bool string(string_t& value) override { return Put(DataValue{std::move(value)}); }
    // JSON text has no binary values; the override exists because the interface demands it.
    bool binary(binary_t&) override { return Put(DataValue{}); }

    bool start_object(std::size_t) override {
        // Put returns true on each path, so what is pushed is the slot of the container just
        // placed, and the events that follow fill it.
        _open.push_back(Put(DataValue::MakeObject()) ? _slot : nullptr);
        return true;
    }
    bool key(string_t& name) override {
        DataValue::Object& members = _open.back()->AsObject();
        for (auto& [existing, value] : members) {
            if (existing == name) {
                // Reusing the slot makes {"a":1,"b":2,"a":3} end as a = 3, b = 2. A repeated
                // object replaces the earlier one and is not merged with it.
                _slot = &value;
                return true;
            }
        }
        // The member starts as null, and the next value event overwrites it before the object can
        // grow, so the slot stays valid.
        _slot = &members.emplace_back(std::move(name), DataValue{}).second;
        return true;
    }
    bool end_object() override {
        // The parent is innermost again; the next key or array item sets the slot anew.
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        _open.push_back(Put(DataValue::MakeArray()) ? _slot : nullptr);
        return true;
    }
    bool end_array() override {
        _open.pop_back();
        return true;
    }

    // Throwing, instead of returning false, means a failed parse never yields a half-built tree,
    // so ParseData need not check a result.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        if (const auto* syntax = dynamic_cast<const nlohmann::detail::parse_error*>(&error)) {
            throw ContentError(
                fmt::format("{}: not valid JSON at byte {}: {}", _source, syntax->byte, syntax->what()));
        }
        // A number too large for any numeric type, such as 1e999.
        throw ContentError(fmt::format("{}: a number out of range: {}", _source, error.what()));
    }

private:
    /// Places a value where the parser stands: the root, the next item of an array, or the member whose
    /// key came last. `_slot` then points at it.
    bool Put(DataValue value) {
        if (_open.empty()) {
            _root = std::move(value);
            _slot = &_root;
        } else if (DataValue* container = _open.back(); container->IsArray()) {
            container->AsArray().push_back(std::move(value));
            _slot = &container->AsArray().back();
        } else {
            *_slot = std::move(value);
        }
        return true;
    }

    // Only a view: the caller's text must outlive the builder.
    std::string_view _source;
    DataValue _root;
    /// The objects and arrays being filled, innermost last. A parent's items do not move while a child is
    /// open, since only the innermost container grows.
    std::vector<DataValue*> _open;
    // Where the last value went or, after a key, where the next one goes.
    DataValue* _slot = nullptr;
};

Json ToJson(const DataValue& value) {
    if (value.IsNull()) {
        return nullptr;
    }
    if (value.IsBool()) {
        return value.AsBool();
    }
    // Tested before IsNumber, which is also true for integers; otherwise 3 would be written as
    // 3.0.
    if (value.IsInteger()) {
        return value.AsInteger();
    }
    if (value.IsNumber()) {
        return value.AsNumber();
    }
    if (value.IsString()) {
        return value.AsString();
    }
    if (value.IsArray()) {
        Json items = Json::array();
        for (const DataValue& item : value.AsArray()) {
            items.push_back(ToJson(item));
        }
        return items;
    }
    Json members = Json::object();
    for (const auto& [key, item] : value.AsObject()) {
        members[key] = ToJson(item);
    }
    return members;
}

} // namespace

DataValue ParseData(std::string_view text, std::string_view source) {
    TreeBuilder builder{source};
    // The last two arguments refuse text after the value and let the parser skip comments.
    Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true, true);
    return builder.Take();
}

DataValue ReadDataFile(const std::filesystem::path& path) {
    // Binary mode avoids newline translation, so byte positions in errors match the file.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ContentError(fmt::format("{}: cannot be opened", path.string()));
    }
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file gives empty text, which the parser refuses as invalid JSON.
    return ParseData(text.str(), path.string());
}

std::string PrintData(const DataValue& value, bool pretty) {
    // Two spaces of indent, or -1 for a single line.
    return ToJson(value).dump(pretty ? 2 : -1);
}

} // namespace quill
