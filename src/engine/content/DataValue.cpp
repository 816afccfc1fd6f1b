#include "engine/content/DataValue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include <fmt/format.h>

namespace quill {

double DataValue::AsNumber() const {
    if (IsInteger()) {
        return static_cast<double>(AsInteger());
    }
    return std::get<double>(_value);
}

const DataValue* DataValue::Find(std::string_view key) const {
    for (const auto& [name, value] : AsObject()) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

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

DataValue FromJson(const Json& json) {
    switch (json.type()) {
    case Json::value_t::null:
        return {};
    case Json::value_t::boolean:
        return DataValue{json.get<bool>()};
    case Json::value_t::number_integer:
        return DataValue{json.get<std::int64_t>()};
    case Json::value_t::number_unsigned:
        return DataValue{static_cast<std::int64_t>(json.get<std::uint64_t>())};
    case Json::value_t::number_float:
        return DataValue{json.get<double>()};
    case Json::value_t::string:
        return DataValue{json.get<std::string>()};
    case Json::value_t::array: {
        DataValue::Array items;
        items.reserve(json.size());
        for (const Json& item : json) {
            items.push_back(FromJson(item));
        }
        return DataValue{std::move(items)};
    }
    case Json::value_t::object: {
        DataValue::Object members;
        members.reserve(json.size());
        for (const auto& [key, item] : json.items()) {
            members.emplace_back(key, FromJson(item));
        }
        return DataValue{std::move(members)};
    }
    default:
        return {};
    }
}

Json ToJson(const DataValue& value) {
    if (value.IsNull()) {
        return nullptr;
    }
    if (value.IsBool()) {
        return value.AsBool();
    }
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
    try {
        return FromJson(Json::parse(text.begin(), text.end(), nullptr, true, true));
    } catch (const Json::parse_error& error) {
        throw ContentError(
            fmt::format("{}: not valid JSON at byte {}: {}", source, error.byte, error.what()));
    } catch (const Json::out_of_range& error) {
        // A number too large for any numeric type, such as 1e999.
        throw ContentError(fmt::format("{}: a number out of range: {}", source, error.what()));
    }
}

DataValue ReadDataFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ContentError(fmt::format("{}: cannot be opened", path.string()));
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseData(text.str(), path.string());
}

std::string PrintData(const DataValue& value, bool pretty) {
    return ToJson(value).dump(pretty ? 2 : -1);
}

} // namespace quill
