/*
 * Turns an atlas's JSON settings into typed values, driven by two tables that pair each field name
 * with a reader function. Read parses the document, applies the atlas-wide entry, gives each
 * sprite name an entry based on it, and then lets the sprite's own object override that entry. A
 * reader returns nothing on success, or a text saying what it expected, which ReadObject turns
 * into a diagnostic with the file and key. Reading goes on after a mistake, so one pass can report
 * several.
 */
#include "AtlasSettings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include <fmt/format.h>

namespace quill::bake {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Shares the top level of the document with the sprite names, so Read has to skip it when it walks
// the sprites.
constexpr std::string_view ATLAS_KEY = "_atlas";

using Problem = std::optional<std::string>;

template <typename Settings>
struct Field {
    std::string_view name;
    // An empty result means that the value was stored; otherwise the text goes after the key in
    // the message.
    Problem (*read)(const Json& value, Settings& into);
};

std::optional<double> PositiveNumber(const Json& value) {
    // The type is tested first, since get<double>() throws on a value such as a string.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() <= 0.0) {
        return std::nullopt;
    }
    return value.get<double>();
}

Problem ReadPivot(const Json& value, SpriteSettings& into) {
    // The size has to match before the loop may index `value`. Numbers outside 0 to 1 are
    // accepted, so [-0.5, 1.5] is a valid pivot.
    if (!value.is_array() || value.size() != into.pivot.size()) {
        return "expected [x, y], two numbers";
    }
    for (std::size_t i = 0; i < into.pivot.size(); ++i) {
        if (!value[i].is_number() || !std::isfinite(value[i].get<double>())) {
            return "expected [x, y], two numbers";
        }
        into.pivot[i] = value[i].get<double>();
    }
    return std::nullopt;
}

Problem ReadBorder(const Json& value, SpriteSettings& into) {
    constexpr std::string_view EXPECTED =
        "expected [left, bottom, right, top], four whole numbers of pixels, not negative";
    if (!value.is_array() || value.size() != into.border.size()) {
        return std::string{EXPECTED};
    }
    for (std::size_t i = 0; i < into.border.size(); ++i) {
        // A float such as 4.0 is not an integer to the JSON library and is refused. The upper
        // bound is tested as long long, because 3000000000 would no longer be recognizable once
        // narrowed to int.
        if (!value[i].is_number_integer() || value[i].get<long long>() < 0 ||
            value[i].get<long long>() > std::numeric_limits<int>::max()) {
            return std::string{EXPECTED};
        }
        into.border[i] = value[i].get<int>();
    }
    return std::nullopt;
}

// A template, because both settings types have this field and each table needs a reader of its own
// type.
template <typename Settings>
Problem ReadPixelsPerUnit(const Json& value, Settings& into) {
    const auto number = PositiveNumber(value);
    if (!number) {
        return "expected a number above 0";
    }
    into.pixelsPerUnit = *number;
    return std::nullopt;
}

Problem ReadScale(const Json& value, SpriteSettings& into) {
    const auto number = PositiveNumber(value);
    if (!number) {
        return "expected a number above 0";
    }
    into.scale = *number;
    return std::nullopt;
}

Problem ReadMipmaps(const Json& value, AtlasSettings& into) {
    if (!value.is_boolean()) {
        return "expected true or false";
    }
    into.mipmaps = value.get<bool>();
    return std::nullopt;
}

constexpr std::array<Field<SpriteSettings>, 4> SPRITE_FIELDS{{
    {"pivot", ReadPivot},
    {"border", ReadBorder},
    {"pixelsPerUnit", ReadPixelsPerUnit<SpriteSettings>},
    {"scale", ReadScale},
}};

constexpr std::array<Field<AtlasSettings>, 2> ATLAS_FIELDS{{
    {"pixelsPerUnit", ReadPixelsPerUnit<AtlasSettings>},
    {"mipmaps", ReadMipmaps},
}};

template <typename Settings, std::size_t N>
std::string FieldList(const std::array<Field<Settings>, N>& fields) {
    std::string list;
    for (std::size_t i = 0; i < N; ++i) {
        // The four sprite fields come out as "pivot, border, pixelsPerUnit or scale", the two
        // atlas fields as "pixelsPerUnit or mipmaps".
        list += fmt::format("{}{}", i == 0 ? "" : (i + 1 == N ? " or " : ", "), fields[i].name);
    }
    return list;
}

/// Reads one object of sprites.json against its table of fields, reporting each mistake at `where`.
template <typename Settings, std::size_t N>
void ReadObject(const Json& object, const std::array<Field<Settings>, N>& fields, std::string_view where,
                Settings& into, const fs::path& file, Diagnostics& diagnostics) {
    if (!object.is_object()) {
        diagnostics.Error(file, fmt::format("\"{}\": expected an object with {}", where, FieldList(fields)));
        return;
    }
    for (const auto& [key, value] : object.items()) {
        const auto field =
            std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == key; });
        if (field == fields.end()) {
            diagnostics.Error(file, fmt::format("\"{}\": unknown field \"{}\"; expected {}", where, key,
                                                FieldList(fields)));
        } else if (const Problem problem = field->read(value, into)) {
            diagnostics.Error(file, fmt::format("\"{}.{}\": {}", where, key, *problem));
        }
    }
}

} // namespace

AtlasSettings AtlasSettings::Read(const fs::path& file, std::span<const std::string> spriteNames,
                                  Diagnostics& diagnostics) {
    AtlasSettings settings;
    Json document = Json::object();
    // Without the file the document stays an empty object, and each sprite gets the defaults.
    if (fs::exists(file)) {
        std::ifstream in{file, std::ios::binary};
        try {
            document = Json::parse(in);
        } catch (const Json::exception& error) {
            diagnostics.Error(file, fmt::format("is not valid JSON: {}", error.what()));
        }
        // A failed parse leaves the empty object in place, so this reports only JSON that parsed
        // as something else, such as an array.
        if (!document.is_object()) {
            diagnostics.Error(file, "expected an object of sprite names");
            document = Json::object();
        }
    }

    // The atlas's own settings come first: they are the defaults of every sprite.
    if (const auto atlas = document.find(ATLAS_KEY); atlas != document.end()) {
        ReadObject(*atlas, ATLAS_FIELDS, ATLAS_KEY, settings, file, diagnostics);
    }
    SpriteSettings defaults;
    // With 50 under "_atlas", a sprite that sets nothing gets 50 and one that sets 200 keeps 200,
    // wherever "_atlas" stands in the document.
    defaults.pixelsPerUnit = settings.pixelsPerUnit;
    for (const std::string& name : spriteNames) {
        // The entries exist before the sprite objects are read, so a key without one is known to
        // name no sprite, and callers can look up each given name with at().
        settings.sprites.emplace(name, defaults);
    }
    for (const auto& [key, value] : document.items()) {
        if (key == ATLAS_KEY) {
            continue;
        }
        const auto sprite = settings.sprites.find(key);
        if (sprite == settings.sprites.end()) {
            diagnostics.Error(file,
                              fmt::format("\"{}\": no such sprite; expected the path of an SVG in this atlas "
                                          "without \".svg\", or \"{}\"",
                                          key, ATLAS_KEY));
            continue;
        }
        ReadObject(value, SPRITE_FIELDS, key, sprite->second, file, diagnostics);
    }
    return settings;
}

} // namespace quill::bake
