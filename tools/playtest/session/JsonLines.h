#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::playtest {

/// Builds one JSON object on one line, fields in the order they are added. Floats keep 9 significant
/// digits, enough to give back the single-precision value exactly.
class JsonLine {
public:
    JsonLine& Add(std::string_view key, std::string_view text);
    JsonLine& Add(std::string_view key, const char* text) { return Add(key, std::string_view{text}); }
    JsonLine& Add(std::string_view key, long long number);
    JsonLine& Add(std::string_view key, int number) { return Add(key, static_cast<long long>(number)); }
    JsonLine& Add(std::string_view key, float number);
    JsonLine& Add(std::string_view key, glm::vec2 point);
    JsonLine& Add(std::string_view key, glm::vec3 point);
    JsonLine& AddIntegers(std::string_view key, int x, int y);
    JsonLine& Add(std::string_view key, const std::vector<std::string>& texts);

    /// The object, without a line break.
    std::string Text() const { return "{" + _body + "}"; }

    static std::string Quoted(std::string_view text);
    static std::string Number(float number);

private:
    void Key(std::string_view key);

    std::string _body;
};

} // namespace quillmoor::playtest
