#include "PopupsFixture.h"
#include "platform/desktop/SdlImageCodec.h"
#include "popups/tutorials/TutorialPopupsData.h"
#include "support/OffscreenGame.h"

#include <array>
#include <chrono>
#include <functional>
#include <iostream>

#include <gtest/gtest.h>

namespace quillmoor::popups_testing {
namespace {

template <class TBase>
class QuietListener final : public TBase {
public:
    void OnPopupOpen() override {}
    void OnExitClick() override {}
};

// A point this far across the popup, from its left edge, lies on the cream just inside the rim.
constexpr float PANEL_INSET = 0.05f;
// Long enough for the popup to have opened and its picture's loop to be under way.
constexpr std::chrono::milliseconds SETTLED{1500};

struct Shape {
    const char* name;
    glm::ivec2 window;
};

/// One first-time popup as a tutorial opens it.
struct Lesson {
    const char* name;
    std::function<std::shared_ptr<IPopupData>()> data;
};

/// The first-time popups drawn by the real renderer offscreen, over the island and the dark layer, in
/// the narrowest and the widest of the canvas's shapes and the common one between.
class TutorialPopupsRenderTest : public ::testing::TestWithParam<Shape>,
                                 protected quill::testkit::OffscreenGame,
                                 protected PopupsWorld {
protected:
    // Coarser than a real frame, which the popups do not need, so that the three shapes draw quickly.
    static constexpr std::chrono::milliseconds FRAME_STEP{20};

    void SetUp() override {
        const auto baked = BakedContent();
        if (!baked) {
            GTEST_SKIP()
                << "QUILL_CONTENT_DIR names no baked content; build quill_content and run through ctest";
        }
        content = quill::testkit::UniqueTempFolder("quill-tutorial-popups-render");
        Prepare(content, *baked);
        std::filesystem::create_directory_symlink(
            std::filesystem::path{QUILL_SOURCE_CONTENT_DIR} / "animators", content / "animators");
        std::filesystem::create_directory_symlink(*baked / "fonts", content / "fonts");
        if (const auto failure = OpenOffscreen(content, GetParam().window, FRAME_STEP)) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3 display: " << *failure;
        }
        Load(*engine);
    }
    void TearDown() override {
        CloseOffscreen();
        std::filesystem::remove_all(content);
    }

    quill::Image DrawFor(std::chrono::milliseconds span) {
        quill::Image frame = Draw();
        for (auto done = FRAME_STEP; done < span; done += FRAME_STEP) {
            frame = Draw();
        }
        return frame;
    }

    static int Brightness(const std::uint8_t* pixel) { return pixel[0] + pixel[1] + pixel[2]; }

    const quill::Camera& Camera() const {
        return *popupsScene->Find("PopupsCamera")->GetComponent<quill::Camera>();
    }

    /// The screen rectangle of a node, lower left and upper right, in image pixels from the top.
    std::array<glm::vec2, 2> OnScreen(const quill::Node& node, int height) const {
        std::array<glm::vec3, 4> corners{};
        node.GetComponent<quill::RectTransform>()->GetWorldCorners(corners);
        const glm::vec3 low = Camera().WorldToScreenPoint(corners[0]);
        const glm::vec3 high = Camera().WorldToScreenPoint(corners[2]);
        return {glm::vec2{low.x, static_cast<float>(height) - low.y},
                glm::vec2{high.x, static_cast<float>(height) - high.y}};
    }

    /// Opens a popup, draws it once it has settled and saves the picture; checks that it stands whole
    /// on the screen, on its cream panel, in front of a dimmed island, with its lesson's board inside.
    void DrawLesson(const Lesson& lesson, IPopupListener& listener) {
        const quill::Image before = DrawFor(std::chrono::milliseconds{100});
        std::shared_ptr<IPopupData> data = lesson.data();
        const PopupType type = data->PopupType();
        (void)popups->OpenPopup(std::move(data), listener);
        const quill::Image frame = DrawFor(SETTLED);
        const auto shot = std::filesystem::temp_directory_path() /
                          (std::string{"quill-"} + lesson.name + "-" + GetParam().name + ".png");
        EXPECT_TRUE(quill::SdlImageCodec{}.SavePng(frame, shot));
        std::cout << lesson.name << " saved to " << shot.string() << "\n";

        const int cornerX = frame.width / 20;
        const int cornerY = frame.height / 40;
        EXPECT_LT(Brightness(frame.At(cornerX, cornerY)), Brightness(before.At(cornerX, cornerY)) * 3 / 4)
            << "the dark layer dims what is behind the popup";
        const auto [low, high] = OnScreen(*PopupNode(type), frame.height);
        EXPECT_GE(low.x, 0.0f);
        EXPECT_LE(high.x, static_cast<float>(frame.width));
        EXPECT_GE(high.y, 0.0f);
        EXPECT_LE(low.y, static_cast<float>(frame.height)) << "the popup fits the screen";
        const std::uint8_t* panel = frame.At(static_cast<int>(low.x + (high.x - low.x) * PANEL_INSET),
                                             static_cast<int>((low.y + high.y) * 0.5f));
        EXPECT_GT(panel[0], 0xE8) << "the cream panel";
        EXPECT_GT(panel[1], 0xD0) << "the cream panel";
        EXPECT_GT(panel[0], panel[2]) << "the cream panel";

        // Just inside the picture's frame, at mid height, the little board is navy.
        const auto [pictureLow, pictureHigh] = OnScreen(*PopupNode(type)->Find("Picture"), frame.height);
        const std::uint8_t* board =
            frame.At(static_cast<int>(pictureLow.x + (pictureHigh.x - pictureLow.x) * 0.06f),
                     static_cast<int>((pictureLow.y + pictureHigh.y) * 0.5f));
        EXPECT_GT(board[2], board[0] + 60) << "the navy board";
        EXPECT_LT(Brightness(board), 3 * 0x70) << "the navy board";
        EXPECT_TRUE(errors.empty()) << errors.front();
        (void)popups->ClosePopup(type);
        DrawFor(std::chrono::milliseconds{400});
        EXPECT_FALSE(popups->IsAnyPopupOpen());
    }

    std::filesystem::path content;
};

TEST_P(TutorialPopupsRenderTest, EachLessonDrawsWhole) {
    QuietListener<DragTutorialPopupListenerBase> drag;
    QuietListener<PcFtTutorialPopupListenerBase> pc;
    QuietListener<BombsCreationTutorialPopupListenerBase> bombs;
    QuietListener<InGameBoostFtTutorialPopupListenerBase> boost;
    QuietListener<LeafsMissionFtTutorialPopupListenerBase> leafs;
    const std::pair<Lesson, IPopupListener*> lessons[] = {
        {{"DragTutorialPopup", [] { return std::make_shared<DragTutorialPopupData>(); }}, &drag},
        {{"PcFtTutorialPopup", [] { return std::make_shared<PcFtTutorialPopupData>(PcType::MISSILE); }}, &pc},
        {{"BombsCreationTutorialPopup", [] { return std::make_shared<BombsCreationTutorialPopupData>(); }},
         &bombs},
        {{"InGameBoostFtTutorialPopup",
          [] { return std::make_shared<InGameBoostFtTutorialPopupData>(InGameBoostType::COLUMN_BOOST, 3); }},
         &boost},
        {{"LeafsMissionFtTutorialPopup", [] { return std::make_shared<LeafsMissionFtTutorialPopupData>(); }},
         &leafs},
    };
    for (const auto& [lesson, listener] : lessons) {
        SCOPED_TRACE(lesson.name);
        DrawLesson(lesson, *listener);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialPopupsRenderTest,
                         ::testing::Values(Shape{"narrow", {432, 960}}, Shape{"common", {540, 960}},
                                           Shape{"wide", {600, 800}}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string{info.param.name};
                         });

} // namespace
} // namespace quillmoor::popups_testing
