/*
 * Runs the bench once at a tiny size and checks its report, then checks that a missing floor
 * program is an error. The full run needs baked content and an offscreen OpenGL display and is
 * skipped without them, while a missing floor program beside the test fails it. The error test
 * needs neither.
 */
#include "BakedContent.h"
#include "OffscreenPictures.h"
#include "bench/Bench.h"
#include "platform/desktop/ScopedEnvironment.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quillmoor::playtest {
namespace {

// Speed is the bench's own business; this only checks that a tiny run measures every figure, each a
// finite number, and that the ratios to the floor are printed beside them.
TEST(BenchTest, ATinyRunMeasuresEveryFigureAndItsRatioToTheFloor) {
    const std::optional<std::filesystem::path> baked = BakedContent();
    if (!baked) {
        GTEST_SKIP() << "QUILL_CONTENT_DIR names no baked content";
    }
    // Found from the running executable's own path, so the working directory does not matter.
    const std::filesystem::path floor =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "quill_gl_floor";
    ASSERT_TRUE(std::filesystem::exists(floor)) << floor;

    quill::testing::ScopedEnvironment environment;
    environment.Set("SDL_VIDEODRIVER", "offscreen");
    BenchSettings settings;
    settings.contentDirectory = *baked;
    settings.floorProgram = floor;
    settings.floorFrames = 3;
    settings.window = {54, 96};
    settings.level = 5;
    settings.maxDrawnFrames = 4;
    BenchReport report;
    try {
        PinGlDriver();
        report = RunBench(settings);
    } catch (const std::runtime_error& error) {
        // Only an error that mentions OpenGL counts as a machine without a usable driver; any
        // other is thrown on and fails the test.
        if (std::string{error.what()}.find("OpenGL") != std::string::npos) {
            GTEST_SKIP() << error.what();
        }
        throw;
    }

    for (const char* name :
         {"floor_frame_ms", "floor_rss_mb", "floor_first_frame_ms", "first_frame_ms", "level_load_ms",
          "frame_p99_ms", "draw_calls", "logic_p99_ms", "peak_rss_mb", "headless_times_real_time"}) {
        const std::optional<double> value = report.Find(name);
        ASSERT_TRUE(value.has_value()) << name;
        EXPECT_TRUE(std::isfinite(*value) && *value >= 0.0) << name << " = " << *value;
    }
    EXPECT_EQ(report.Find("frames_drawn"), 4.0);
    EXPECT_GT(*report.Find("draw_calls"), 0.0);
    const std::string text = FormatBench(report);
    // The leading newline and trailing space match a whole name at the start of a line, not part
    // of a longer one.
    for (const char* line : {"\nframe_p99_vs_floor ", "\npeak_rss_vs_floor ", "\nfirst_frame_vs_floor "}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " missing from\n" << text;
    }
}

TEST(BenchTest, AFloorThatCannotRunIsAnError) {
    BenchSettings settings;
    settings.floorProgram = "/nonexistent/quill_gl_floor";
    EXPECT_THROW(RunBench(settings), std::runtime_error);
}

} // namespace
} // namespace quillmoor::playtest
