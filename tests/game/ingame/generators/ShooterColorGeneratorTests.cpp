/*
 * Draws shooter bubbles through the real command on a loaded level and checks which colours come
 * out. The fixture loads the level text, collects the log lines written afterwards and runs the
 * drawing coroutine frame by frame until it has delivered a bubble. One test looks at the result
 * without running a frame, since a colour forced by the tutorial must come at once. A derived
 * fixture swaps the mission in the level text, and the last test fixes the history of handed
 * colours to rule one out.
 */
#include "../BoardFixture.h"
#include "ingame/board/generators/GenerateNewUserBubbleStateCommand.h"
#include "ingame/shooting/UserShooterDataService.h"
#include "tutorials/framework/TutorialDataService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Two blue bubbles beside an open cell that the shooter reaches, a pink and a yellow one elsewhere.
constexpr const char* LEVEL = R"(level: 1
pc: FIRE
colors: B P Y G
moves: 10
mission: EXPLODE_COLOR PINK 5
grid:
^B ^P ^Y ^P ^Y
.B .Y .P .Y .P
.- .- .- .- .-
_- s- s- s- _-
)";

class ShooterColorGeneratorTest : public BoardFixture {
protected:
    // SetUp calls this virtually, so a derived fixture changes the level just by overriding it.
    virtual std::string LevelText() const { return LEVEL; }
    void SetUp() override {
        LoadLevel(LevelText());
        log.OnLogReceived.connect(
            [this](quill::LogLevel, const std::string& text) { lines.push_back(text); });
    }

    /// Draws one shooter bubble as the factory would, waiting as the generator waits.
    BubbleSetupData Draw() {
        // Starts with colour NA, which the coroutine overwrites only when the draw completes; a
        // draw that takes more than MAX_DRAW_FRAMES fails the check below and returns NA.
        BubbleSetupData drawn{BubbleType::NORMAL, BubbleLifeCycleType::BOARD, BoardIndex::Zero,
                              BubbleColor::NA};
        const auto done =
            scope.Run(Read(Get<GenerateNewUserBubbleStateCommand::Factory>().Create()->Execute(), &drawn));
        for (int frame = 0; frame < MAX_DRAW_FRAMES && !done.IsDone(); ++frame) {
            Frame();
        }
        EXPECT_TRUE(done.IsDone());
        return drawn;
    }
    static quill::Task<> Read(quill::TaskHandle<BubbleSetupData> drawing, BubbleSetupData* into) {
        *into = co_await drawing;
    }

    static constexpr int MAX_DRAW_FRAMES = 100;
    std::vector<std::string> lines;
    quill::TaskScope scope;
};

TEST_F(ShooterColorGeneratorTest, TheDragAndShootLessonHandsTheFirstMissionColourAtOnce) {
    master->GetContainer().Resolve<ITutorialServiceDataSetter>().SetActiveTutorial(
        TutorialType::DRAG_AND_SHOOT);
    BubbleSetupData drawn{BubbleType::NORMAL, BubbleLifeCycleType::BOARD, BoardIndex::Zero, BubbleColor::NA};
    const auto done =
        scope.Run(Read(Get<GenerateNewUserBubbleStateCommand::Factory>().Create()->Execute(), &drawn));
    ASSERT_TRUE(done.IsDone()) << "no wait before a forced colour";
    EXPECT_EQ(drawn.color, BubbleColor::PINK);
    // The target was preset to BOARD, so BIRDS can only have come from the command.
    EXPECT_EQ(drawn.lifeCycle, BubbleLifeCycleType::BIRDS);
}

/// The same board, its first goal any bubble at all.
class ShooterColorGeneratorAnyMissionTest : public ShooterColorGeneratorTest {
protected:
    std::string LevelText() const override {
        std::string text = LEVEL;
        // Turns the mission line into "mission: EXPLODE_ANY 5", which names no colour to force.
        text.replace(text.find("EXPLODE_COLOR PINK"), std::string{"EXPLODE_COLOR PINK"}.size(),
                     "EXPLODE_ANY");
        return text;
    }
};

TEST_F(ShooterColorGeneratorAnyMissionTest, TheDragAndShootLessonForcesNoColourWhenTheFirstGoalNamesNone) {
    master->GetContainer().Resolve<ITutorialServiceDataSetter>().SetActiveTutorial(
        TutorialType::DRAG_AND_SHOOT);
    const BubbleColor drawn = Draw().color;
    EXPECT_NE(drawn, BubbleColor::NA);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(ShooterColorGeneratorTest, AColourHandedTwiceInARowIsNeverDrawnAndTheChancesAreLogged) {
    auto& given = Get<IUserShooterDataSetter>().GivenUserShooterColors();
    // The two entries at the end are what rules BLUE out. They are set once for all 40 draws, so
    // the test relies on drawing not adding to this list.
    given = {BubbleColor::PINK, BubbleColor::BLUE, BubbleColor::BLUE};
    for (int draw = 0; draw < 40; ++draw) {
        ASSERT_NE(Draw().color, BubbleColor::BLUE) << "draw " << draw;
    }
    EXPECT_THAT(lines, Contains(HasSubstr("Added 1 weight for all optional colors")));
    EXPECT_THAT(lines, Contains(HasSubstr("PINK: ")));
    EXPECT_THAT(lines, Contains(HasSubstr("since is mission color")));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace quillmoor::testing
