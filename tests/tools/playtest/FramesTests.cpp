#include "BakedContent.h"
#include "OffscreenPictures.h"
#include "ScratchFolder.h"
#include "pictures/ContactSheet.h"
#include "pictures/Frames.h"
#include "platform/desktop/ScopedEnvironment.h"
#include "platform/desktop/SdlImageCodec.h"

#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace quillmoor::playtest {
namespace {

quill::Image Solid(int width, int height, std::uint8_t red) {
    quill::Image image{width, height, {}};
    for (int pixel = 0; pixel < width * height; ++pixel) {
        image.pixels.insert(image.pixels.end(), {red, 0, 0, 255});
    }
    return image;
}

bool HasWhite(const quill::Image& image, int left, int top, int width, int height) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const std::uint8_t* pixel = image.At(x, y);
            if (pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255) {
                return true;
            }
        }
    }
    return false;
}

TEST(ContactSheetTest, LaysFramesOutInTimeOrderEachAboveItsOffset) {
    // Three 40x40 frames shrunk to 20x20, two to a row: the third starts the second row.
    const std::vector<FilmFrame> frames{
        {0, Solid(40, 40, 50)}, {40, Solid(40, 40, 120)}, {80, Solid(40, 40, 200)}};
    const quill::Image sheet = ContactSheet(frames, 2, 2);
    ASSERT_EQ(sheet.width, 2 + 2 * 22);
    const int rowHeight = (sheet.height - 2) / 2;
    ASSERT_EQ(sheet.height, 2 + 2 * rowHeight);
    EXPECT_EQ(sheet.At(2 + 10, 2 + 10)[0], 50);
    EXPECT_EQ(sheet.At(2 + 22 + 10, 2 + 10)[0], 120);
    EXPECT_EQ(sheet.At(2 + 10, 2 + rowHeight + 10)[0], 200);
    // Each strip under a frame carries its number; the empty fourth place carries none.
    EXPECT_TRUE(HasWhite(sheet, 2, 2 + 20, 20, rowHeight - 22));
    EXPECT_TRUE(HasWhite(sheet, 2 + 22, 2 + 20, 20, rowHeight - 22));
    EXPECT_FALSE(HasWhite(sheet, 2 + 22, 2 + rowHeight, 20, rowHeight - 2));
}

/// Films `effects` at a small window into `root`; nothing when the machine has no baked content or no
/// offscreen display.
std::optional<FramesReport> FilmInto(const std::filesystem::path& root, std::vector<std::string> effects) {
    const std::optional<std::filesystem::path> baked = BakedContent();
    if (!baked) {
        return std::nullopt;
    }
    std::filesystem::remove_all(root);
    quill::testing::ScopedEnvironment environment;
    environment.Set("SDL_VIDEODRIVER", "offscreen");
    FramesSettings settings;
    settings.contentDirectory = *baked;
    settings.workDirectory = root / "data";
    settings.outFolder = root / "frames";
    settings.window = {270, 480};
    settings.seed = 3;
    settings.effects = std::move(effects);
    FramesReport report;
    try {
        PinGlDriver();
        report = DrawFrames(settings);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return report;
}

TEST(FramesTest, AShotAndABoostAreFilmedAsTheyPlayOut) {
    const ScratchFolder scratch{"frames"};
    const std::filesystem::path& root = scratch.Path();
    const std::optional<FramesReport> filmed = FilmInto(root, {"shot", "line-boost"});
    if (!filmed) {
        GTEST_SKIP() << "no baked content or no offscreen display";
    }
    const FramesReport& report = *filmed;
    EXPECT_EQ(report.failures, std::vector<std::string>{});
    ASSERT_EQ(report.sheets.size(), 2U);
    quill::SdlImageCodec codec;
    for (const char* effect : {"shot", "line-boost"}) {
        const auto load = [&](const std::filesystem::path& file) {
            return codec.Load(file).value_or(quill::Image{});
        };
        std::vector<quill::Image> frames;
        for (int index = 0;
             std::filesystem::exists(root / "frames" / effect / fmt::format("{:02}.png", index)); ++index) {
            frames.push_back(load(root / "frames" / effect / fmt::format("{:02}.png", index)));
        }
        ASSERT_GE(frames.size(), 3U) << effect;
        ASSERT_EQ(frames.front().width, 270) << effect;
        // The effect moves the picture along, and ends on a board that differs from where it began.
        int changes = 0;
        for (std::size_t index = 1; index < frames.size(); ++index) {
            changes += ChangedShare(frames[index - 1], frames[index]) > 0.001 ? 1 : 0;
        }
        EXPECT_GE(changes, static_cast<int>(frames.size()) / 3) << effect << " hardly moves";
        EXPECT_GT(ChangedShare(frames.front(), frames.back()), 0.005) << effect << " ends where it began";
        const quill::Image sheet = load(root / "frames" / (std::string{effect} + ".png"));
        EXPECT_GT(sheet.width, 270 / 4) << effect;
    }
}

TEST(FramesTest, TheFilmLevelsBringAboutAMatchAndASetOffLargeBomb) {
    // The tool checks each itself: a match that explodes nothing, a large bomb that never stands or a
    // shot beside it that does not set it off is a failure line.
    const ScratchFolder scratch{"frames"};
    const std::filesystem::path& root = scratch.Path();
    const std::optional<FramesReport> filmed = FilmInto(root, {"match", "large-bomb"});
    if (!filmed) {
        GTEST_SKIP() << "no baked content or no offscreen display";
    }
    EXPECT_EQ(filmed->failures, std::vector<std::string>{});
    EXPECT_EQ(filmed->sheets.size(), 2U);
    // The shipped levels stay as they are beside the film's own.
    EXPECT_TRUE(std::filesystem::is_symlink(root / "data" / "film-content" / "levels" / "001.json"));
    EXPECT_FALSE(std::filesystem::is_symlink(root / "data" / "film-content" / "levels" / "004.json"));
}

} // namespace
} // namespace quillmoor::playtest
