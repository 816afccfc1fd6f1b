#pragma once

#include "Diagnostics.h"

#include <filesystem>
#include <string>

namespace quill::bake {

struct BakeOptions {
    std::filesystem::path content; // the sources: art/, levels/, sounds/, ...
    std::filesystem::path out;     // the baked folder the game loads; the bake owns all of it
    std::filesystem::path font;    // copied to out/fonts/
    std::string rsvgConvert = "rsvg-convert";
    unsigned jobs = 0; // rsvg-convert processes at once; 0 means one per core
};

struct BakeSummary {
    int atlasesBaked = 0;
    int atlasesUpToDate = 0;
    int levelsBaked = 0; // written anew; a level whose stored form is unchanged is left alone
    int iconsBaked = 0;
    int filesCopied = 0;
    int filesRemoved = 0;
};

/// Turns the content sources into the folder the game loads: each art folder into an atlas, each level
/// into its stored record, each icon into a picture, the font and everything else copied, and nothing
/// left behind from sources that are gone.
class ContentBaker {
public:
    explicit ContentBaker(BakeOptions options);

    /// Bakes what is out of date. Errors are reported, naming the file; what failed is not written.
    BakeSummary Bake(Diagnostics& diagnostics) const;

private:
    BakeOptions _options;
};

} // namespace quill::bake
