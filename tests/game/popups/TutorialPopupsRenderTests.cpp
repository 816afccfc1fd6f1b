#include "PopupsRenderFixture.h"
#include "QuietListeners.h"
#include "popups/tutorials/TutorialPopupsData.h"

#include <functional>

#include <gtest/gtest.h>

namespace quillmoor::popups_testing {
namespace {

// Long enough for the popup to have opened and its picture's loop to be under way.
constexpr std::chrono::milliseconds SETTLED{1500};

/// One first-time popup as a tutorial opens it.
struct Lesson {
    const char* name;
    std::function<std::shared_ptr<IPopupData>()> data;
};

/// The first-time popups drawn by the real renderer offscreen, over the island and the dark layer, in
/// the narrowest and the widest of the canvas's shapes and the common one between.
class TutorialPopupsRenderTest : public PopupsRenderFixture {
protected:
    // Coarser than a real frame, which the popups do not need, so that the three shapes draw quickly.
    TutorialPopupsRenderTest() { frameStep = std::chrono::milliseconds{20}; }

    /// Draws a lesson's popup as `DrawPopup` does, with its lesson's board inside, and closes it.
    void DrawLesson(const Lesson& lesson, IPopupListener& listener) {
        std::shared_ptr<IPopupData> data = lesson.data();
        const PopupType type = data->PopupType();
        const quill::Image frame = DrawPopup(std::move(data), listener, SETTLED);
        // Just inside the picture's frame, at mid height, the little board is navy.
        const std::uint8_t* board = PixelOf(frame, *Part(type, "Picture"), {0.06f, 0.5f});
        EXPECT_GT(board[2], board[0] + 60) << "the navy board";
        EXPECT_LT(Brightness(board), 3 * 0x70) << "the navy board";
        (void)popups->ClosePopup(type);
        DrawFor(std::chrono::milliseconds{400});
        EXPECT_FALSE(popups->IsAnyPopupOpen());
    }
};

TEST_P(TutorialPopupsRenderTest, EachLessonDrawsWhole) {
    QuietExitListener<DragTutorialPopupListenerBase> drag;
    QuietExitListener<PcFtTutorialPopupListenerBase> pc;
    QuietExitListener<BombsCreationTutorialPopupListenerBase> bombs;
    QuietExitListener<InGameBoostFtTutorialPopupListenerBase> boost;
    QuietExitListener<LeafsMissionFtTutorialPopupListenerBase> leafs;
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
                         ShapeName);

} // namespace
} // namespace quillmoor::popups_testing
