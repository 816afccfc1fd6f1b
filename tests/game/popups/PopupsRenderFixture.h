#pragma once

#include "PopupsFixture.h"
#include "platform/desktop/SdlImageCodec.h"
#include "support/OffscreenGame.h"

#include <array>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace quillmoor::popups_testing {

/// A window the popups are drawn in, and the name its test and its pictures carry.
struct Shape {
    const char* name;
    glm::ivec2 window;
};

/// Names a test of a shape after the shape.
inline std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
    return info.param.name;
}

/// The popups world drawn by the real renderer on SDL's offscreen driver, over the island and the dark
/// layer, in a window of the test's shape. It skips where there is no baked content or no display.
class PopupsRenderFixture : public ::testing::TestWithParam<Shape>,
                            protected quill::testkit::OffscreenGame,
                            protected PopupsWorld {
protected:
    // A point this far across the popup, from its left edge, lies on the cream just inside the rim.
    static constexpr float PANEL_INSET = 0.05f;

    void SetUp() override {
        const auto baked = BakedContent();
        if (!baked) {
            GTEST_SKIP()
                << "QUILL_CONTENT_DIR names no baked content; build quill_content and run through ctest";
        }
        content = quill::testkit::UniqueTempFolder("quill-popups-render");
        Prepare(content, *baked);
        std::filesystem::create_directory_symlink(*baked / "fonts", content / "fonts");
        if (const auto failure = OpenOffscreen(content, GetParam().window, frameStep)) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3 display: " << *failure;
        }
        Load(*engine);
    }
    void TearDown() override {
        CloseOffscreen();
        std::filesystem::remove_all(content);
    }

    /// Draws frames for a span of game time, so that the clips run their course however fast the
    /// machine draws.
    quill::Image DrawFor(std::chrono::milliseconds span) {
        quill::Image frame = Draw();
        for (auto done = frameStep; done < span; done += frameStep) {
            frame = Draw();
        }
        return frame;
    }

    static int Brightness(const std::uint8_t* pixel) { return pixel[0] + pixel[1] + pixel[2]; }

    const quill::Camera& PopupsCamera() const {
        return *popupsScene->Find("PopupsCamera")->GetComponent<quill::Camera>();
    }

    /// The pixel at a point of a node, given as fractions of its rectangle from its lower left corner.
    const std::uint8_t* PixelOf(const quill::Image& frame, const quill::Node& node,
                                glm::vec2 fraction) const {
        std::array<glm::vec3, 4> corners{};
        node.GetComponent<quill::RectTransform>()->GetWorldCorners(corners);
        const glm::vec3 world = corners[0] + (corners[2] - corners[0]) * glm::vec3{fraction, 0.0f};
        const glm::vec3 screen = PopupsCamera().WorldToScreenPoint(world);
        return frame.At(static_cast<int>(screen.x), frame.height - static_cast<int>(screen.y));
    }

    /// Opens a popup, draws it for `settle` and saves the picture; checks that it stands whole on the
    /// screen, on its cream panel, in front of a dimmed island, and that nothing logged an error.
    quill::Image DrawPopup(std::shared_ptr<IPopupData> data, IPopupListener& listener,
                           std::chrono::milliseconds settle) {
        const quill::Image before = DrawFor(std::chrono::milliseconds{100});
        const PopupType type = data->PopupType();
        (void)popups->OpenPopup(std::move(data), listener);
        const quill::Image frame = DrawFor(settle);
        const auto shot = std::filesystem::temp_directory_path() /
                          ("quill-" + quill::EnumName(type) + "-" + GetParam().name + ".png");
        EXPECT_TRUE(quill::SdlImageCodec{}.SavePng(frame, shot));
        std::cout << quill::EnumName(type) << " saved to " << shot.string() << "\n";

        const int cornerX = frame.width / 20;
        const int cornerY = frame.height / 40;
        EXPECT_LT(Brightness(frame.At(cornerX, cornerY)), Brightness(before.At(cornerX, cornerY)) * 3 / 4)
            << "the dark layer dims what is behind the popup";
        const quill::Node& popup = *PopupNode(type);
        // Just inside the wooden rim, halfway up, where no popup puts anything.
        const std::uint8_t* panel = PixelOf(frame, popup, {PANEL_INSET, 0.5f});
        EXPECT_GT(panel[0], 0xE8) << "the cream panel";
        EXPECT_GT(panel[1], 0xD0) << "the cream panel";
        EXPECT_GT(panel[0], panel[2]) << "the cream panel";
        std::array<glm::vec3, 4> corners{};
        popup.GetComponent<quill::RectTransform>()->GetWorldCorners(corners);
        const glm::vec3 low = PopupsCamera().WorldToScreenPoint(corners[0]);
        const glm::vec3 high = PopupsCamera().WorldToScreenPoint(corners[2]);
        EXPECT_GE(low.x, 0.0f);
        EXPECT_GE(low.y, 0.0f);
        EXPECT_LE(high.x, static_cast<float>(frame.width));
        EXPECT_LE(high.y, static_cast<float>(frame.height)) << "the popup fits the screen";
        EXPECT_TRUE(errors.empty()) << errors.front();
        return frame;
    }

    /// Game time a frame stands for; coarser than a real frame where the popups do not need one.
    std::chrono::milliseconds frameStep{10};
    std::filesystem::path content;
};

} // namespace quillmoor::popups_testing
