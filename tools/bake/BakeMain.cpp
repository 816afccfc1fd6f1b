// quill_bake: bakes the content sources into the folder the game loads.

#include "ContentBaker.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace {

constexpr std::string_view USAGE =
    "usage: quill_bake --content DIR --out DIR --font FILE [--rsvg-convert PROGRAM] [--jobs N]\n"
    "  Renders content/art/<atlas>/**.svg into <out>/art/<atlas>.png and .json, turns\n"
    "  content/levels/NNN.level into <out>/levels/NNN.json, copies the font into <out>/fonts/ and every\n"
    "  other source as it is, and removes what no source made. The out folder belongs to the bake.\n";

using Setter = bool (*)(quill::bake::BakeOptions& options, std::string_view value);

// Each setter tells whether it took the value. The path setters assign and then yield true through
// the comma operator, so only --jobs can refuse its value.
constexpr std::array<std::pair<std::string_view, Setter>, 5> OPTIONS{{
    {"--content", [](quill::bake::BakeOptions& o, std::string_view v) { return (o.content = v, true); }},
    {"--out", [](quill::bake::BakeOptions& o, std::string_view v) { return (o.out = v, true); }},
    {"--font", [](quill::bake::BakeOptions& o, std::string_view v) { return (o.font = v, true); }},
    {"--rsvg-convert",
     [](quill::bake::BakeOptions& o, std::string_view v) { return (o.rsvgConvert = v, true); }},
    {"--jobs",
     [](quill::bake::BakeOptions& o, std::string_view v) {
         // from_chars also succeeds when only the start is a number, hence the test of `end`: "8"
         // passes, while "8x" stops at the x and is refused.
         const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), o.jobs);
         return error == std::errc{} && end == v.data() + v.size();
     }},
}};

std::optional<quill::bake::BakeOptions> ParseArguments(std::span<char*> arguments) {
    quill::bake::BakeOptions options;
    // Arguments are read as pairs of name and value. The bound keeps i + 1 in range and leaves a
    // lone last name to the odd-count test below. A repeated option overwrites the earlier value.
    for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        const auto option =
            std::find_if(OPTIONS.begin(), OPTIONS.end(), [&](const auto& o) { return o.first == name; });
        if (option == OPTIONS.end() || !option->second(options, arguments[i + 1])) {
            return std::nullopt;
        }
    }
    // The other two options may be absent and then keep the values BakeOptions starts with.
    if (arguments.size() % 2 != 0 || options.content.empty() || options.out.empty() || options.font.empty()) {
        return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    // argc may be 0; there is then no program name to skip, and argc - 1 would turn into a huge
    // size.
    const auto options = ParseArguments(
        std::span<char*>{argc > 0 ? argv + 1 : argv, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)});
    if (!options) {
        fmt::print(stderr, "{}", USAGE);
        // The exit status is 2 for a bad command line, 1 for a bake with errors and 0 for success.
        return 2;
    }
    quill::bake::Diagnostics diagnostics{options->content};
    const quill::bake::BakeSummary summary = quill::bake::ContentBaker{*options}.Bake(diagnostics);
    for (const std::string& error : diagnostics.Errors()) {
        fmt::print(stderr, "{}\n", error);
    }
    if (diagnostics.HasErrors()) {
        fmt::print(stderr, "quill_bake: {} error(s)\n", diagnostics.Errors().size());
        return 1;
    }
    fmt::print("quill_bake: {} atlas(es) baked, {} up to date; {} level(s) baked; {} file(s) copied, {} "
               "removed\n",
               summary.atlasesBaked, summary.atlasesUpToDate, summary.levelsBaked, summary.filesCopied,
               summary.filesRemoved);
    return 0;
}
