#pragma once

#include "engine/content/Record.h"

#include <boost/container_hash/hash.hpp>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quillmoor {

/// A version number of three parts, "X.Y.Z", ordered part by part: X first, then Y, then Z.
class Version {
public:
    static constexpr std::string_view FORMAT_ERROR = "Invalid version string format. Expected X.Y.Z";

    constexpr Version() = default;
    constexpr Version(std::int32_t x, std::int32_t y, std::int32_t z) : _x(x), _y(y), _z(z) {}
    /// Reads three integers joined by dots, each with an optional sign and blanks around it;
    /// any other text throws std::invalid_argument.
    explicit Version(std::string_view text);

    constexpr std::int32_t X() const { return _x; }
    constexpr std::int32_t Y() const { return _y; }
    constexpr std::int32_t Z() const { return _z; }

    /// "X.Y.Z".
    std::string ToString() const;

    constexpr auto operator<=>(const Version&) const = default;

    /// A combination of the three parts.
    std::size_t GetHashCode() const {
        std::size_t seed = 0;
        boost::hash_combine(seed, _x);
        boost::hash_combine(seed, _y);
        boost::hash_combine(seed, _z);
        return seed;
    }

private:
    std::int32_t _x = 0;
    std::int32_t _y = 0;
    std::int32_t _z = 0;
};

} // namespace quillmoor

template <>
struct std::hash<quillmoor::Version> {
    std::size_t operator()(const quillmoor::Version& version) const noexcept { return version.GetHashCode(); }
};

/// Settings store a version as its text, "X.Y.Z".
template <>
struct quill::DataTraits<quillmoor::Version> {
    static void Read(const DataValue& data, quillmoor::Version& out, const DataPath& where,
                     const ReadOptions&);
    static DataValue Write(const quillmoor::Version& value, const WriteOptions&) {
        return DataValue{value.ToString()};
    }
};
