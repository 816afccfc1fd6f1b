/*
 * Runs the content baker on small source trees in a temporary folder and checks the files it
 * leaves behind. Most tests write sources with Write, bake them through BakeCleanly, which also
 * expects no errors, and then read back the JSON descriptions, packed pages or summary counts.
 * Others bypass the baker and send a hand-made page through SavePacked and LoadPacked, once
 * comparing the result with what the game's own codec reads. The last test bakes faulty sources
 * through Bake and looks for an error that names the right file.
 */
#include "ContentBaker.h"
#include "Image.h"
#include "platform/desktop/SdlImageCodec.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quill::bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Colour = std::array<std::uint8_t, 4>;

// Channels are red, green, blue, alpha. Both colours are opaque, so multiplying by alpha leaves
// them unchanged and they can be compared directly with the pixels of a packed page.
constexpr Colour RED{255, 0, 0, 255};
constexpr Colour BLUE{0, 0, 255, 255};

// One flat colour makes every expected pixel known, and the unequal sides would reveal a swapped
// width and height.
constexpr std::string_view RED_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
  <rect width="40" height="20" fill="#ff0000"/>
</svg>)";
constexpr std::string_view BLUE_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
  <rect width="16" height="16" fill="#0000ff"/>
</svg>)";
// The "_atlas" entry holds settings for the whole atlas; the other keys are sprite paths inside
// the atlas folder without their extension. There is no entry for "red", so that sprite shows the
// defaults.
constexpr std::string_view SPRITES_JSON = R"({
  "_atlas": { "pixelsPerUnit": 50, "mipmaps": false },
  "icons/blue": { "pivot": [0.25, 0.75], "border": [2, 3, 4, 5], "scale": 2, "pixelsPerUnit": 64 }
})";
// Of the baked level only levelNumber is checked, which comes from the first line.
constexpr std::string_view LEVEL_TEXT =
    "level: 1\npc: FIRE\ncolors: G B P Y\nmoves: 5\nmission: EXPLODE_ANY 3\n"
    "grid:\n^- ^-\n.G .B\n_- s-\n";

std::string ReadFile(const fs::path& file) {
    std::ifstream in{file, std::ios::binary};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test its own root folder with the sources in "content" and the output beside it in
// "baked", so either can be deleted without touching the other.
class ContentBakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place and creates the folder, so it needs a writable
        // string that ends in them; afterwards pattern holds the real name.
        std::string pattern = (fs::temp_directory_path() / "quill_bake_test.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _root = pattern;
        _font = _root / "Quicksand-Bold.ttf";
        // Any bytes will do, because the test only expects the font to arrive in the output
        // unchanged.
        std::ofstream{_font} << "not really a font";
    }
    void TearDown() override { fs::remove_all(_root); }

    fs::path Content() const { return _root / "content"; }
    fs::path Out() const { return _root / "baked"; }

    // Replaces a file that already exists, which the tests use to change a source between two
    // bakes. Binary mode keeps the bytes exactly as given.
    void Write(const fs::path& relative, std::string_view text) const {
        fs::create_directories((Content() / relative).parent_path());
        std::ofstream{Content() / relative, std::ios::binary} << text;
    }

    void WriteSampleAtlas() const {
        Write("art/ui/red.svg", RED_SVG);
        Write("art/ui/icons/blue.svg", BLUE_SVG);
        Write("art/ui/sprites.json", SPRITES_JSON);
    }

    // Overwrites errors with this run's messages, whether or not the bake succeeded, and leaves
    // judging them to the caller.
    BakeSummary Bake(std::vector<std::string>& errors, const fs::path& out, std::string rsvgConvert,
                     unsigned jobs = 0) const {
        Diagnostics diagnostics{Content()};
        const BakeSummary summary =
            ContentBaker{{Content(), out, _font, std::move(rsvgConvert), jobs}}.Bake(diagnostics);
        errors = diagnostics.Errors();
        return summary;
    }

    BakeSummary BakeCleanly(const fs::path& out, unsigned jobs = 0) const {
        std::vector<std::string> errors;
        const BakeSummary summary = Bake(errors, out, QUILL_TEST_RSVG_CONVERT, jobs);
        // EXPECT rather than ASSERT, because the fatal form returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_EQ(errors, std::vector<std::string>{});
        return summary;
    }

private:
    fs::path _root;
    fs::path _font;
};

// The rect is [x, y, width, height] without its extrusion, which is added on all four sides: a
// 40x20 sprite with an extrusion of 1 has 42 * 22 = 924 pixels compared. Wrong pixels are counted
// and reported once instead of giving a failure each.
void ExpectFilled(const Image& page, const Json& rect, Colour colour, int extrusion) {
    const int x0 = rect[0].get<int>() - extrusion;
    const int y0 = rect[1].get<int>() - extrusion;
    const int x1 = rect[0].get<int>() + rect[2].get<int>() + extrusion;
    const int y1 = rect[1].get<int>() + rect[3].get<int>() + extrusion;
    // Must stop here on failure, since the loops below would otherwise read outside the page.
    ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x1 <= page.width && y1 <= page.height) << rect.dump();
    int wrong = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* pixel = page.Pixel(x, y);
            wrong += Colour{pixel[0], pixel[1], pixel[2], pixel[3]} != colour ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels of another colour in " << rect.dump() << " and its extruded edge";
}

TEST_F(ContentBakerTest, BakesAnAtlasFolderIntoAPageAndItsDescription) {
    WriteSampleAtlas();
    Write("levels/001.level", LEVEL_TEXT);
    Write("levels/.gitkeep", "");

    EXPECT_EQ(BakeCleanly(Out()).atlasesBaked, 1);

    const Json atlas = Json::parse(ReadFile(Out() / "art/ui.json"));
    EXPECT_EQ(atlas["pages"], Json::array({"ui.qpx"}));
    EXPECT_EQ(atlas["pixelsPerUnit"], 50);
    EXPECT_EQ(atlas["mipmaps"], false);
    ASSERT_EQ(atlas["sprites"].size(), 2u);

    // A sprite's name is the atlas folder's name followed by its path inside it, so art/ui/red.svg
    // becomes "ui/red".
    const Json& red = atlas["sprites"]["ui/red"];
    EXPECT_EQ(red["page"], 0);
    EXPECT_EQ(red["rect"][2], 40);
    EXPECT_EQ(red["rect"][3], 20);
    EXPECT_EQ(red["pivot"], Json::array({0.5, 0.5}));
    EXPECT_EQ(red["border"], Json::array({0, 0, 0, 0}));
    EXPECT_EQ(red["pixelsPerUnit"], 50) << "a sprite's pixels per unit default to its atlas's";

    const Json& blue = atlas["sprites"]["ui/icons/blue"];
    EXPECT_EQ(blue["rect"][2], 32) << "scale 2 renders the 16 px SVG at 32 px";
    EXPECT_EQ(blue["rect"][3], 32);
    EXPECT_EQ(blue["pivot"], Json::array({0.25, 0.75}));
    // The border comes out as written in sprites.json; the sprite's scale of 2 does not multiply
    // it.
    EXPECT_EQ(blue["border"], Json::array({2, 3, 4, 5}));
    EXPECT_EQ(blue["pixelsPerUnit"], 64);

    // Element 0 is the full-size level, the one that the rects in the description refer to.
    const Image page = LoadPacked(Out() / "art/ui.qpx").at(0);
    constexpr int EXTRUSION = 1;
    ExpectFilled(page, red["rect"], RED, EXTRUSION);
    ExpectFilled(page, blue["rect"], BLUE, EXTRUSION);

    EXPECT_EQ(Json::parse(ReadFile(Out() / "levels/001.json"))["levelNumber"], 1);
    EXPECT_EQ(ReadFile(Out() / "fonts/Quicksand-Bold.ttf"), "not really a font");
    EXPECT_FALSE(fs::exists(Out() / "levels/.gitkeep"));
}

TEST_F(ContentBakerTest, SpritesThatShareNoPageGoOnNumberedPages) {
    constexpr std::string_view LARGE_SVG =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1500" height="1500">
  <rect width="1500" height="1500" fill="#0000ff"/>
</svg>)";
    // Two such squares need at least 3000 pixels along one side of a page, so the test depends on
    // the baker's page limit being smaller than that.
    Write("art/big/a.svg", LARGE_SVG);
    Write("art/big/b.svg", LARGE_SVG);
    BakeCleanly(Out());

    const Json atlas = Json::parse(ReadFile(Out() / "art/big.json"));
    EXPECT_EQ(atlas["pages"], Json::array({"big_0.qpx", "big_1.qpx"}));
    // Only a difference is asked for, so the packer stays free to choose which sprite goes first.
    EXPECT_NE(atlas["sprites"]["big/a"]["page"], atlas["sprites"]["big/b"]["page"]);
    EXPECT_TRUE(fs::exists(Out() / "art/big_0.qpx") && fs::exists(Out() / "art/big_1.qpx"));

    // Once they fit on one page, the numbered pages are gone.
    Write("art/big/b.svg", BLUE_SVG);
    // Five seconds ahead makes the source newer than the earlier output, however coarse the file
    // system's clock is and however quickly the two bakes follow each other.
    fs::last_write_time(Content() / "art/big/b.svg",
                        fs::file_time_type::clock::now() + std::chrono::seconds{5});
    BakeCleanly(Out());
    EXPECT_EQ(Json::parse(ReadFile(Out() / "art/big.json"))["pages"], Json::array({"big.qpx"}));
    EXPECT_FALSE(fs::exists(Out() / "art/big_0.qpx") || fs::exists(Out() / "art/big_1.qpx"));
}

TEST_F(ContentBakerTest, BakesAgainOnlyWhatChanged) {
    WriteSampleAtlas();
    Write("sounds/pop.ogg", "ogg");
    Write("levels/001.level", LEVEL_TEXT);
    BakeCleanly(Out());

    // Nothing was touched since the first bake, so the atlas must be counted as up to date and the
    // sound must not be copied again.
    const BakeSummary unchanged = BakeCleanly(Out());
    EXPECT_EQ(unchanged.atlasesBaked, 0);
    EXPECT_EQ(unchanged.atlasesUpToDate, 1);
    EXPECT_EQ(unchanged.filesCopied, 0);

    Write("art/ui/red.svg", BLUE_SVG);
    fs::last_write_time(Content() / "art/ui/red.svg",
                        fs::file_time_type::clock::now() + std::chrono::seconds{5});
    // Deleting a source has to delete what was baked from it, even though the name differs:
    // 001.level became 001.json. The count of one below also shows that rewriting the atlas does
    // not count as a removal.
    fs::remove(Content() / "levels/001.level");
    const BakeSummary changed = BakeCleanly(Out());
    EXPECT_EQ(changed.atlasesBaked, 1);
    EXPECT_EQ(changed.filesRemoved, 1);
    EXPECT_FALSE(fs::exists(Out() / "levels/001.json"));
    EXPECT_TRUE(fs::exists(Out() / "sounds/pop.ogg"));
}

TEST_F(ContentBakerTest, AnIconIsDrawnAtItsOwnSizeIntoAPictureOfItsOwnOnlyWhenItChanged) {
    Write("icons/window.svg", RED_SVG);
    EXPECT_EQ(BakeCleanly(Out()).iconsBaked, 1);
    const Image icon = LoadPng(Out() / "icons/window.png");
    EXPECT_EQ(icon.width, 40);
    EXPECT_EQ(icon.height, 20);
    // The middle of the 40x20 picture, away from any edge smoothing.
    const std::uint8_t* pixel = icon.Pixel(20, 10);
    EXPECT_EQ((Colour{pixel[0], pixel[1], pixel[2], pixel[3]}), RED);
    EXPECT_FALSE(fs::exists(Out() / "icons/window.svg")) << "drawn, not copied";
    // The second bake has to recognise window.png as the product of window.svg. No source bears
    // the picture's own name, so a cleanup that only compared names would delete it.
    EXPECT_EQ(BakeCleanly(Out()).iconsBaked, 0) << "up to date";
    EXPECT_TRUE(fs::exists(Out() / "icons/window.png")) << "kept, not pruned";

    fs::remove(Content() / "icons/window.svg");
    BakeCleanly(Out());
    EXPECT_FALSE(fs::exists(Out() / "icons/window.png")) << "gone with its source";
}

TEST_F(ContentBakerTest, PackedPagesHoldColoursMultipliedByAlphaRoundedToNearest) {
    struct Case {
        Colour straight;
        Colour stored;
    };
    // Each channel is stored as colour * alpha / 255, rounded, and alpha itself is kept: 200 * 128
    // / 255 = 100.4 gives 100. Alpha 0 wipes the colour, alpha 255 leaves it alone, and at alpha 1
    // a channel of 254 still rounds up to 1 while a channel of 1 drops to 0.
    const std::vector<Case> cases{
        {{200, 100, 51, 128}, {100, 50, 26, 128}}, // 25.6 rounds up, 50.2 down
        {{255, 255, 255, 0}, {0, 0, 0, 0}},
        {{10, 20, 30, 255}, {10, 20, 30, 255}},
        {{255, 1, 254, 1}, {1, 0, 1, 1}},
    };
    // One pixel for each case, side by side, so the x position is the index of the case.
    Image page = Image::Blank(static_cast<int>(cases.size()), 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::copy(cases[i].straight.begin(), cases[i].straight.end(), page.Pixel(static_cast<int>(i), 0));
    }
    fs::create_directories(Out());
    SavePacked(page, Out() / "page.qpx", false);
    const std::vector<Image> levels = LoadPacked(Out() / "page.qpx");
    ASSERT_EQ(levels.size(), 1u) << "no mipmaps asked for";
    const Image& read = levels[0];
    ASSERT_EQ(read.width, static_cast<int>(cases.size()));
    ASSERT_EQ(read.height, 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::uint8_t* pixel = read.Pixel(static_cast<int>(i), 0);
        EXPECT_EQ((Colour{pixel[0], pixel[1], pixel[2], pixel[3]}), cases[i].stored) << "pixel " << i;
    }

    // Fourteen bytes are fewer than the 16 that the four RGBA pixels take, so the loader has to
    // notice the early end and throw.
    std::ofstream{Out() / "cut.qpx", std::ios::binary} << ReadFile(Out() / "page.qpx").substr(0, 14);
    EXPECT_THROW((void)LoadPacked(Out() / "cut.qpx"), std::runtime_error);
}

TEST_F(ContentBakerTest, PackedMipmapsAverageRowPairsFirstRoundingHalvesUp) {
    // Grey levels, opaque: a plain four-texel average would give 1, not 2, for the first texel below.
    const std::vector<std::vector<std::uint8_t>> rows{{0, 1, 100, 103}, {1, 2, 50, 50}};
    Image page = Image::Blank(4, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t grey = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            // The temporary Colour lives until the end of the statement, long enough for the copy.
            std::copy_n(Colour{grey, grey, grey, 255}.begin(), 4, page.Pixel(x, y));
        }
    }
    fs::create_directories(Out());
    SavePacked(page, Out() / "page.qpx", true);
    const std::vector<Image> levels = LoadPacked(Out() / "page.qpx");
    ASSERT_EQ(levels.size(), 3u) << "4x2, 2x1 and 1x1";
    ASSERT_EQ(levels[1].width, 2);
    ASSERT_EQ(levels[1].height, 1);
    // The two rows are averaged first: (0 + 1 + 1) / 2 = 1 and (1 + 2 + 1) / 2 = 2, where the last
    // 1 rounds halves up. Averaging those the same way gives (1 + 2 + 1) / 2 = 2.
    EXPECT_EQ(levels[1].Pixel(0, 0)[0], 2);
    // Likewise 100 and 50 give 75, 103 and 50 give 76.5 and so 77, and the two together give 76.
    EXPECT_EQ(levels[1].Pixel(1, 0)[0], 76);
    EXPECT_EQ(levels[1].Pixel(1, 0)[3], 255);
    ASSERT_EQ(levels[2].width, 1);
    // With no second row left, only the two neighbours count: (2 + 76) / 2 = 39.
    EXPECT_EQ(levels[2].Pixel(0, 0)[0], 39) << "a one-pixel-high level averages along its row only";
}

TEST_F(ContentBakerTest, TheGameReadsAPackedPageWholeOrWithoutItsLargestLevels) {
    // Red changes along the first row and green along the second, so reading rows or columns in
    // the wrong order shows up. The largest value, 60 * 3 = 180, fits in a byte.
    Image page = Image::Blank(4, 2);
    for (int x = 0; x < 4; ++x) {
        std::copy_n(Colour{static_cast<std::uint8_t>(60 * x), 10, 20, 255}.begin(), 4, page.Pixel(x, 0));
        std::copy_n(Colour{5, static_cast<std::uint8_t>(60 * x), 30, 255}.begin(), 4, page.Pixel(x, 1));
    }
    fs::create_directories(Out());
    SavePacked(page, Out() / "page.qpx", true);
    const std::vector<Image> levels = LoadPacked(Out() / "page.qpx");
    quill::SdlImageCodec codec;
    struct Case {
        int leaveOut;
        int levelsLeftOut;
    };
    // The 4x2 page has three levels, so at most two can be left out: asking for nine gives the
    // same result as asking for two.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{9, 2}}) {
        const std::optional<quill::Image> read =
            codec.LoadWithoutLargestLevels(Out() / "page.qpx", c.leaveOut);
        ASSERT_TRUE(read.has_value()) << c.leaveOut;
        EXPECT_EQ(read->levelsLeftOut, c.levelsLeftOut) << "one level always remains";
        // LoadPacked's result is the reference: leaving out n levels must make level n the main
        // image, with the smaller ones following as mipmaps.
        const Image& first = levels[static_cast<std::size_t>(c.levelsLeftOut)];
        EXPECT_EQ(read->width, first.width);
        EXPECT_EQ(read->height, first.height);
        EXPECT_EQ(read->pixels, first.rgba) << c.leaveOut;
        ASSERT_EQ(read->mipmaps.size(), levels.size() - 1 - static_cast<std::size_t>(c.levelsLeftOut));
        // With two levels left out there are no mipmaps, and back() on an empty vector is
        // undefined.
        if (!read->mipmaps.empty()) {
            EXPECT_EQ(read->mipmaps.back(), levels.back().rgba);
        }
        EXPECT_TRUE(read->premultiplied);
    }
    const std::string bytes = ReadFile(Out() / "page.qpx");
    // The length has to match exactly: three bytes too few and three too many are both refused.
    // The short file is read with a level left out, so the check must hold for partial reads too.
    std::ofstream{Out() / "cut.qpx", std::ios::binary} << bytes.substr(0, bytes.size() - 3);
    std::ofstream{Out() / "long.qpx", std::ios::binary} << bytes << "xyz";
    EXPECT_FALSE(codec.LoadWithoutLargestLevels(Out() / "cut.qpx", 1).has_value());
    EXPECT_FALSE(codec.Load(Out() / "long.qpx").has_value());
}

TEST_F(ContentBakerTest, SameSourcesGiveTheSameBytes) {
    WriteSampleAtlas();
    // A second sprite of the same size and colour as ui/red leaves a tie in any ordering by size,
    // which must be settled alike in both runs.
    Write("art/ui/icons/more/red.svg", RED_SVG);
    BakeCleanly(Out(), 1);
    // One job against eight, so the order in which sprites finish rendering must not reach the
    // output. The second folder lies beside the first under the same root and is removed with it.
    BakeCleanly(Out().string() + "_again", 8);
    for (const char* file : {"art/ui.json", "art/ui.qpx"}) {
        EXPECT_EQ(ReadFile(Out() / file), ReadFile(fs::path{Out().string() + "_again"} / file)) << file;
    }
}

// The files are written on top of a valid art/ui/red.svg, so each case brings only what is wrong.
// atlasWritten is true only where the fault lies outside that atlas and must not stop it from
// being baked.
struct ErrorCase {
    std::string name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string rsvgConvert;
    std::string expectedStart; // the file named
    std::string expectedPart;  // what is wrong with it
    bool atlasWritten = false;
};

TEST_F(ContentBakerTest, ReportsWhatIsWrongNamingTheFile) {
    const std::string rsvg = QUILL_TEST_RSVG_CONVERT;
    // The border that is too wide takes 30 + 20 = 50 pixels from a sprite that is 40 wide. The
    // last case adds no files: its sources are sound and only the path of the converter is wrong.
    const std::vector<ErrorCase> cases{
        {"a drop shadow",
         {{"art/ui/shadow.svg",
           R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><filter id="s"><feDropShadow dx="1"/>
              </filter><rect width="8" height="8" filter="url(#s)"/></svg>)svg"}},
         rsvg,
         "content/art/ui/shadow.svg: ",
         "feDropShadow"},
        {"an unknown sprite field",
         {{"art/ui/sprites.json", R"({"red": {"pivott": [0, 0]}})"}},
         rsvg,
         "content/art/ui/sprites.json: ",
         "\"pivott\""},
        {"an unknown atlas field",
         {{"art/ui/sprites.json", R"({"_atlas": {"mipmap": true}})"}},
         rsvg,
         "content/art/ui/sprites.json: ",
         "\"mipmap\""},
        {"a sprite that does not exist",
         {{"art/ui/sprites.json", R"({"green": {}})"}},
         rsvg,
         "content/art/ui/sprites.json: ",
         "\"green\""},
        {"a border of three sides",
         {{"art/ui/sprites.json", R"({"red": {"border": [1, 2, 3]}})"}},
         rsvg,
         "content/art/ui/sprites.json: ",
         "\"red.border\""},
        {"a border wider than the sprite",
         {{"art/ui/sprites.json", R"({"red": {"border": [30, 0, 20, 0]}})"}},
         rsvg,
         "content/art/ui/sprites.json: ",
         "\"red.border\""},
        {"sprites.json that is not JSON",
         {{"art/ui/sprites.json", "{"}},
         rsvg,
         "content/art/ui/sprites.json: ",
         "not valid JSON"},
        {"an SVG that does not render",
         {{"art/ui/broken.svg", "this is no SVG"}},
         rsvg,
         "content/art/ui/broken.svg: ",
         "could not render"},
        {"a file that is not art", {{"art/ui/notes.txt", "todo"}}, rsvg, "content/art/ui/notes.txt: ", "SVG"},
        {"art outside an atlas",
         {{"art/loose.svg", std::string{RED_SVG}}},
         rsvg,
         "content/art/loose.svg: ",
         "atlas",
         true},
        {"no rsvg-convert", {}, "/nonexistent/rsvg-convert", "content/art/ui/red.svg: ", "cannot run"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders go, because a faulty source left from the case before would add its own
        // errors and an old ui.json would pass for one written now.
        fs::remove_all(Content());
        fs::remove_all(Out());
        Write("art/ui/red.svg", RED_SVG);
        for (const auto& [file, text] : c.files) {
            Write(file, text);
        }
        std::vector<std::string> errors;
        Bake(errors, Out(), c.rsvgConvert);
        // One error must match both the file and the cause; further errors are allowed.
        const bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& error) {
            return error.starts_with(c.expectedStart) && error.find(c.expectedPart) != std::string::npos;
        });
        EXPECT_TRUE(found) << ::testing::PrintToString(errors);
        EXPECT_EQ(fs::exists(Out() / "art/ui.json"), c.atlasWritten) << "only a sound atlas is written";
    }
}

} // namespace
} // namespace quill::bake
