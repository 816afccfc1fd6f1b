/*
 * Runs DecodeUtf8 over a table of byte strings, valid and malformed, and compares the code points
 * it returns.
 */
#include "engine/render/text/Utf8.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

// The name becomes the test's suffix, so it has to be unique and made of characters GoogleTest
// accepts. The bytes come from plain literals, which would end at an embedded zero byte.
struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, Decodes) {
    EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().expected);
}

constexpr char32_t BAD = REPLACEMENT_CHARACTER;

// Some literals are split because a hex escape takes every hex digit after it: \x80 followed
// directly by b would read as one escape. A malformed sequence gives one replacement character
// however many bytes it spans, as with the three-byte surrogate.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Test,
    ::testing::Values(Utf8Case{"Ascii", "Level 12", U"Level 12"},
                      Utf8Case{"TwoBytes", "3\xC3\x97", U"3\u00D7"}, // "3×"
                      Utf8Case{"ThreeBytes", "\xE2\x80\xA2\xE2\x80\xA6\xE2\x86\x92", U"\u2022\u2026\u2192"},
                      Utf8Case{"FourBytes", "\xF0\x9F\x8C\xB4!", U"\U0001F334!"},
                      Utf8Case{"StrayContinuation",
                               "a\x80"
                               "b",
                               {U'a', BAD, U'b'}},
                      Utf8Case{"TruncatedKeepsTheNextCharacter",
                               "\xE2\x80"
                               "a",
                               {BAD, U'a'}},
                      Utf8Case{"TruncatedAtTheEnd", "a\xF0\x9F", {U'a', BAD}},
                      Utf8Case{"Overlong", "\xC0\xAF", {BAD}}, Utf8Case{"Surrogate", "\xED\xA0\x80", {BAD}},
                      Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", {BAD}},
                      Utf8Case{"InvalidLead",
                               "\xFF"
                               "a",
                               {BAD, U'a'}}),
    [](const auto& info) { return std::string{info.param.name}; });

} // namespace
} // namespace quill
