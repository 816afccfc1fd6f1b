/*
 * Converts typed records to and from DataValue trees. ReadData and WriteData choose a DataTraits
 * specialisation by static type; those for containers, optionals and described structs call back
 * into the two functions for their parts, so nested records unfold down to plain values. On the
 * way down a DataPath grows with each member and index, and a mismatch throws a ContentError that
 * names it. The options are passed along unchanged.
 */
#pragma once

#include "engine/content/DataValue.h"
#include "engine/core/Color.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

namespace quill {

/// Where a value sits, for error texts: the file and the path of fields down to it.
struct DataPath {
    std::string source;
    // Empty at the root of the document.
    std::string field;

    // From the root, Member("items"), Item(2) and Member("name") build "items", "items[2]" and
    // "items[2].name". Each returns a new path and leaves this one as it was.
    DataPath Member(std::string_view name) const {
        return {source, field.empty() ? std::string{name} : fmt::format("{}.{}", field, name)};
    }
    DataPath Item(std::size_t index) const { return {source, fmt::format("{}[{}]", field, index)}; }
    // Being noreturn, this and Expected serve as guards: the readers below go on after the check
    // without an else.
    [[noreturn]] void Fail(std::string_view what) const;
    [[noreturn]] void Expected(std::string_view expected, const DataValue& found) const;
};

/// How records are read: content files refuse fields they do not know; stored documents skip them,
/// so that an older build can read a newer save.
enum class UnknownFields { Refuse, Skip };

/// How enumerations are written: authored content names them, stored documents number them.
enum class EnumStyle { Name, Number };

// The default is the strict mode, so a caller reading stored documents has to ask for Skip.
struct ReadOptions {
    UnknownFields unknownFields = UnknownFields::Refuse;
};
struct WriteOptions {
    EnumStyle enums = EnumStyle::Name;
};

/// Converts one type to and from data; specialise it for types that are neither described nor standard.
template <class T, class Enable = void>
struct DataTraits;

// Writes into an existing object. If it throws, parts read before the error may already have
// changed.
template <class T>
void ReadData(const DataValue& data, T& out, const DataPath& where, const ReadOptions& options = {}) {
    DataTraits<T>::Read(data, out, where, options);
}

template <class T>
DataValue WriteData(const T& value, const WriteOptions& options = {}) {
    return DataTraits<T>::Write(value, options);
}

/// Reads a whole record from data, naming `source` in any error.
template <class T>
T ReadRecord(const DataValue& data, std::string_view source, const ReadOptions& options = {}) {
    // Value-initialised, so absent fields end with the type's defaults; an error leaves the caller
    // without a half-read record.
    T record{};
    ReadData(data, record, DataPath{std::string{source}, {}}, options);
    return record;
}

/// The name of a described enumeration value, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    // The null default is returned when no enumerator has this value, which leads to the number.
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? std::string{name} : std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    E value{};
    // The copy into a string supplies the terminating zero that this function needs and a
    // string_view may lack. Names must match exactly, case included.
    if (boost::describe::enum_from_string(std::string{name}.c_str(), value)) {
        return value;
    }
    return std::nullopt;
}

template <>
struct DataTraits<bool> {
    static void Read(const DataValue& data, bool& out, const DataPath& where, const ReadOptions&) {
        // Strict: 0, 1 and "true" are refused.
        if (!data.IsBool()) {
            where.Expected("true or false", data);
        }
        out = data.AsBool();
    }
    static DataValue Write(bool value, const WriteOptions&) { return DataValue{value}; }
};

template <class T>
struct DataTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const DataValue& data, T& out, const DataPath& where, const ReadOptions&) {
        // A number written as 3.0 is parsed as floating point and is refused here, even though its
        // value is whole.
        if (!data.IsInteger()) {
            where.Expected("an integer", data);
        }
        out = static_cast<T>(data.AsInteger());
    }
    static DataValue Write(T value, const WriteOptions&) {
        return DataValue{static_cast<std::int64_t>(value)};
    }
};

template <class T>
struct DataTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const DataValue& data, T& out, const DataPath& where, const ReadOptions&) {
        // Integers pass as well, so a float field may be written as 3 or 3.5.
        if (!data.IsNumber()) {
            where.Expected("a number", data);
        }
        out = static_cast<T>(data.AsNumber());
    }
    static DataValue Write(T value, const WriteOptions&) { return DataValue{static_cast<double>(value)}; }
};

template <>
struct DataTraits<std::string> {
    static void Read(const DataValue& data, std::string& out, const DataPath& where, const ReadOptions&) {
        if (!data.IsString()) {
            where.Expected("a string", data);
        }
        out = data.AsString();
    }
    static DataValue Write(const std::string& value, const WriteOptions&) { return DataValue{value}; }
};

template <class E>
struct DataTraits<
    E, std::enable_if_t<std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value>> {
    static void Read(const DataValue& data, E& out, const DataPath& where, const ReadOptions&) {
        // Names and numbers are both accepted whatever the options say, so one reader serves
        // authored content and stored documents.
        if (data.IsInteger()) {
            out = static_cast<E>(data.AsInteger());
            return;
        }
        if (data.IsString()) {
            if (auto value = EnumFromName<E>(data.AsString())) {
                out = *value;
                return;
            }
        }
        // Reached by an unknown name or a value of another kind; the error lists the names that
        // would have been accepted.
        std::string names;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto enumerator) {
            names += names.empty() ? "" : ", ";
            names += enumerator.name;
        });
        where.Expected(fmt::format("one of {}", names), data);
    }
    static DataValue Write(E value, const WriteOptions& options) {
        if (options.enums == EnumStyle::Number) {
            return DataValue{static_cast<std::int64_t>(value)};
        }
        // A value without a described name is written as its number in text form.
        return DataValue{EnumName(value)};
    }
};

template <class T>
struct DataTraits<std::vector<T>> {
    static void Read(const DataValue& data, std::vector<T>& out, const DataPath& where,
                     const ReadOptions& options) {
        if (!data.IsArray()) {
            where.Expected("an array", data);
        }
        // The array replaces the default items and is not appended to them.
        out.clear();
        out.reserve(data.AsArray().size());
        for (std::size_t i = 0; i < data.AsArray().size(); ++i) {
            // A fresh item each time, so a field absent from one entry gets its default and not
            // the previous entry's value.
            T item{};
            ReadData(data.AsArray()[i], item, where.Item(i), options);
            out.push_back(std::move(item));
        }
    }
    static DataValue Write(const std::vector<T>& values, const WriteOptions& options) {
        DataValue::Array items;
        items.reserve(values.size());
        for (const T& value : values) {
            items.push_back(WriteData(value, options));
        }
        return DataValue{std::move(items)};
    }
};

template <class T>
struct DataTraits<std::map<std::string, T>> {
    static void Read(const DataValue& data, std::map<std::string, T>& out, const DataPath& where,
                     const ReadOptions& options) {
        if (!data.IsObject()) {
            where.Expected("an object", data);
        }
        // As with arrays, default entries are dropped and not merged with those read.
        out.clear();
        for (const auto& [key, item] : data.AsObject()) {
            // Indexing creates the entry with T's defaults, and the read then fills it in place.
            ReadData(item, out[key], where.Member(key), options);
        }
    }
    static DataValue Write(const std::map<std::string, T>& values, const WriteOptions& options) {
        DataValue result = DataValue::MakeObject();
        // A std::map iterates in key order, so keys are written sorted, not in the order they were
        // read.
        for (const auto& [key, value] : values) {
            result.Set(key, WriteData(value, options));
        }
        return result;
    }
};

template <class T>
struct DataTraits<std::optional<T>> {
    static void Read(const DataValue& data, std::optional<T>& out, const DataPath& where,
                     const ReadOptions& options) {
        // An explicit null clears the optional. A field that is absent from its record never gets
        // here and keeps its default.
        if (data.IsNull()) {
            out.reset();
            return;
        }
        // Read into a temporary that starts from T's defaults, so an error leaves the optional as
        // it was.
        T value{};
        ReadData(data, value, where, options);
        out = std::move(value);
    }
    static DataValue Write(const std::optional<T>& value, const WriteOptions& options) {
        // An empty optional is written as null, not left out.
        return value ? WriteData(*value, options) : DataValue{};
    }
};

template <int N>
struct DataTraits<glm::vec<N, float, glm::defaultp>> {
    using Vec = glm::vec<N, float, glm::defaultp>;
    static void Read(const DataValue& data, Vec& out, const DataPath& where, const ReadOptions&) {
        // The length must match exactly: a glm::vec3 takes [1, 2, 3] but neither two nor four
        // numbers.
        if (!data.IsArray() || data.AsArray().size() != static_cast<std::size_t>(N)) {
            where.Expected(fmt::format("an array of {} numbers", N), data);
        }
        for (int i = 0; i < N; ++i) {
            const DataValue& item = data.AsArray()[static_cast<std::size_t>(i)];
            // The item's own path is used, so the error points at the number, as in "position[1]".
            if (!item.IsNumber()) {
                where.Item(static_cast<std::size_t>(i)).Expected("a number", item);
            }
            out[i] = static_cast<float>(item.AsNumber());
        }
    }
    static DataValue Write(const Vec& value, const WriteOptions&) {
        DataValue::Array items;
        for (int i = 0; i < N; ++i) {
            items.emplace_back(static_cast<double>(value[i]));
        }
        return DataValue{std::move(items)};
    }
};

// A full specialisation takes precedence over the one for described structs, so a colour is text
// and not an object of channels.
template <>
struct DataTraits<Color> {
    static void Read(const DataValue& data, Color& out, const DataPath& where, const ReadOptions&);
    static DataValue Write(const Color& value, const WriteOptions&);
};

/// Described structs read as objects of their fields; absent fields keep their defaults.
template <class T>
struct DataTraits<T,
                  std::enable_if_t<boost::describe::has_describe_members<T>::value && !std::is_union_v<T>>> {
    using Members =
        boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

    static void Read(const DataValue& data, T& out, const DataPath& where, const ReadOptions& options) {
        if (!data.IsObject()) {
            where.Expected("an object", data);
        }
        // Goes through the data's keys, not the struct's members. Absent fields are therefore
        // never touched, and the order of the keys in the file does not matter.
        for (const auto& [key, item] : data.AsObject()) {
            bool known = false;
            boost::mp11::mp_for_each<Members>([&](auto member) {
                // mp_for_each cannot stop early, so the flag passes over the remaining members
                // after a match. Each member has its own type, and ReadData picks the matching
                // traits.
                if (!known && key == member.name) {
                    known = true;
                    ReadData(item, out.*member.pointer, where.Member(key), options);
                }
            });
            // Under Skip the unknown key is passed over without a message and is not kept, so
            // writing the record again loses it.
            if (!known && options.unknownFields == UnknownFields::Refuse) {
                where.Member(key).Fail(
                    fmt::format("is not a field of this record (its fields: {})", FieldNames()));
            }
        }
    }
    static DataValue Write(const T& value, const WriteOptions& options) {
        DataValue result = DataValue::MakeObject();
        // Writes each public member, inherited ones included, even when it equals its default.
        boost::mp11::mp_for_each<Members>(
            [&](auto member) { result.Set(member.name, WriteData(value.*member.pointer, options)); });
        return result;
    }
    // Joins the names with commas for the error about an unknown field.
    static std::string FieldNames() {
        std::string names;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            names += names.empty() ? "" : ", ";
            names += member.name;
        });
        return names;
    }
};

} // namespace quill
