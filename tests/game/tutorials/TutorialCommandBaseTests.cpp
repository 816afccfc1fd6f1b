/*
 * Checks the life cycle that the tutorial command base gives each tutorial: asking whether to
 * play, taking the one slot, playing, recording, announcing and giving the slot back. Scripted
 * tutorials run in the fixture's scenes and write a journal whose lines carry the slot at that
 * moment, so the order of steps can be compared as text. The cases cover a normal run, waiting for
 * a taken slot, a refusal, a repeat, failures, and a scene unloaded in the middle of a step.
 */
#include "game/tutorials/TutorialFixture.h"

#include <algorithm>

namespace quillmoor::tutorial_testing {
namespace {

using namespace std::chrono_literals;
using Journaled = std::vector<std::string>;

class TutorialCommandBaseTest : public TutorialFixture {
protected:
    // Gives the first position of an exact line, or -1 when it is absent. In a comparison of two
    // positions the -1 counts as earliest, so a missing line fails only on the side expected to be
    // later.
    std::ptrdiff_t IndexOf(const std::string& line) {
        const auto found = std::find(Lines().begin(), Lines().end(), line);
        return found == Lines().end() ? -1 : found - Lines().begin();
    }
    // Resolved by the recording class rather than the interface, because the tests need its `sent`
    // list.
    RecordingAnalyticsService& Analytics() { return Master<RecordingAnalyticsService>(); }
    RecordingUserStateService& UserStates() { return Master<RecordingUserStateService>(); }
};

// The journal shows where the slot changes hands: the test and the started event still see NONE,
// the play step and the finished event see the tutorial, and the post step sees NONE again. The
// sync comes before the finished event.
TEST_F(TutorialCommandBaseTest, ATutorialTakesTheSlotAtOnceAndIsRecordedBeforeItsEndIsAnnounced) {
    auto run = Play({.type = TutorialType::NEXT_LEVEL, .playFor = 100ms});
    // No frame has run yet. With no test frames in the script, the command gets as far as its play
    // step inside Execute.
    EXPECT_EQ(Slot(), TutorialType::NEXT_LEVEL) << "taken before Execute first returned";
    RunFor(150ms);

    ASSERT_TRUE(run.IsDone());
    EXPECT_FALSE(run.IsFailed());
    EXPECT_EQ(
        Lines(),
        (Journaled{"test NEXT_LEVEL slot=NONE", "StartedTutorialAnalyticsEvent NEXT_LEVEL slot=NONE",
                   "play NEXT_LEVEL slot=NEXT_LEVEL", "played NEXT_LEVEL slot=NEXT_LEVEL",
                   "sync TutorialUserState", "FinishedTutorialAnalyticsEvent NEXT_LEVEL slot=NEXT_LEVEL",
                   "post NEXT_LEVEL slot=NONE"}));
    EXPECT_EQ(Finished(), std::vector<TutorialType>{TutorialType::NEXT_LEVEL});
    ASSERT_EQ(UserStates().synced.size(), 1u);
    // The document was taken at the moment of the sync, so it shows that the list already held the
    // tutorial then. The enum value is written as its number, 2.
    EXPECT_EQ(quill::PrintData(UserStates().synced[0].second), R"({"FinishedTutorials":[2]})");
    ASSERT_EQ(Analytics().sent.size(), 2u);
    EXPECT_EQ(Analytics().sent[1].Parameter("EventId"), "FinishedTutorialAnalyticsEvent");
    EXPECT_EQ(Analytics().sent[1].Parameter("TutorialId"), "NEXT_LEVEL");
    EXPECT_TRUE(errors.empty());
}

// The first tutorial holds the slot for 300 ms. At 280 ms the second must not even have been
// asked; at 380 ms it must be playing, and at 680 ms it must be done.
TEST_F(TutorialCommandBaseTest, ASecondTutorialWaitsFrameByFrameAndAsksOnlyOnceTheSlotIsFree) {
    auto first = Play({.type = TutorialType::DRAG_AND_SHOOT, .playFor = 300ms});
    auto second = Play({.type = TutorialType::MISSION_AND_MOVES, .playFor = 300ms});
    RunFor(280ms);
    EXPECT_EQ(IndexOf("test MISSION_AND_MOVES slot=NONE"), -1) << "not asked while the slot is held";
    EXPECT_EQ(Slot(), TutorialType::DRAG_AND_SHOOT);

    RunFor(100ms);
    ASSERT_TRUE(first.IsDone());
    EXPECT_GT(IndexOf("test MISSION_AND_MOVES slot=NONE"), IndexOf("post DRAG_AND_SHOOT slot=NONE"));
    EXPECT_EQ(Slot(), TutorialType::MISSION_AND_MOVES);
    RunFor(300ms);
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(Finished(), (std::vector{TutorialType::DRAG_AND_SHOOT, TutorialType::MISSION_AND_MOVES}));
    EXPECT_EQ(Slot(), TutorialType::NONE);
}

// The started event is missing too, so it is sent only after the test has answered yes.
TEST_F(TutorialCommandBaseTest, ATutorialThatShouldNotPlayLeavesNoTrace) {
    auto run = Play({.type = TutorialType::SWITCH_BUBBLE, .shouldPlay = false, .testFrames = 3});
    RunFor(100ms);
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(Lines(), Journaled{"test SWITCH_BUBBLE slot=NONE"});
    EXPECT_TRUE(Analytics().sent.empty());
    EXPECT_TRUE(UserStates().synced.empty());
    EXPECT_TRUE(Finished().empty());
    EXPECT_EQ(Slot(), TutorialType::NONE);
}

TEST_F(TutorialCommandBaseTest, ATutorialPlayedAgainIsRecordedOnce) {
    for (int i = 0; i < 2; ++i) {
        auto run = Play({.type = TutorialType::DRAG_AND_SHOOT});
        RunFor(20ms);
        ASSERT_TRUE(run.IsDone());
    }
    EXPECT_EQ(Finished(), std::vector<TutorialType>{TutorialType::DRAG_AND_SHOOT});
    EXPECT_EQ(UserStates().synced.size(), 2u) << "each run syncs";
    // Two runs with a started and a finished event each.
    EXPECT_EQ(Analytics().sent.size(), 4u);
}

struct FailureCase {
    // Names the failing step in the trace of a failed check.
    const char* where;
    TutorialScript script;
    // Depends on where the script fails: a failure in the test comes before the started event, so
    // 0, and one in the play step comes after it, so 1.
    std::size_t eventsSent;
};

TEST_F(TutorialCommandBaseTest, AFailureGivesBackTheSlotTheLockAndTheOverlayAndRecordsNothing) {
    const FailureCase cases[] = {
        {"in the test", {.type = TutorialType::FT_FIRE_POWER_UP, .testFrames = 2, .failInTest = true}, 0},
        {"in the play step",
         {.type = TutorialType::FT_TARGET_MISSION,
          .playFor = 300ms,
          .lockAllInputs = true,
          .showClickingHand = true,
          .failInPlay = true},
         1},
    };
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.where);
        // The tutorial run at the end of the previous pass sent events of its own, which must not
        // count here.
        Analytics().sent.clear();
        auto run = Play(failure.script);
        RunFor(150ms);
        // At 150 ms the play step is still going, so its lock must be held; this shows that the
        // zero further down is a release and not a lock that was never taken. Locking all inputs
        // counts as one held lock.
        EXPECT_EQ(HeldLocks(), failure.script.lockAllInputs ? 1u : 0u);
        RunFor(200ms);

        ASSERT_TRUE(run.IsFailed());
        EXPECT_EQ(Slot(), TutorialType::NONE);
        EXPECT_EQ(HeldLocks(), 0u);
        for (const char* part : {"Dark", "Tooltip", "Hand/Pose/Up", "Hand/Pose/Down"}) {
            EXPECT_FALSE(Shown(part)) << part;
        }
        // The script throws before it reaches its own HideAll, so the overlay must have been
        // cleared from outside the script.
        EXPECT_TRUE(overlay->ActiveHighlights().empty());
        EXPECT_TRUE(Finished().empty());
        EXPECT_TRUE(UserStates().synced.empty());
        EXPECT_EQ(Analytics().sent.size(), failure.eventsSent) << "no finished event";

        auto next = Play({.type = TutorialType::SWITCH_BUBBLE});
        // No frame runs in between: a tutorial without waiting times finishes inside Play,
        // provided that the slot is free.
        EXPECT_TRUE(next.IsDone()) << "the next tutorial is not kept waiting";
        Finished().clear();
        UserStates().synced.clear();
    }
}

TEST_F(TutorialCommandBaseTest,
       ATutorialWhoseTestWaitedPlaysOnlyOnceTheOneThatTookTheSlotMeanwhileHasFailed) {
    // The power-up tutorial's test waits, so another tutorial can take the slot before it answers.
    auto later = Play({.type = TutorialType::FT_ICE_POWER_UP, .testFrames = 5, .playFor = 300ms});
    auto failing = Play({.type = TutorialType::BOMBS_EXPLOSION, .playFor = 100ms, .failInPlay = true});
    RunFor(60ms);
    EXPECT_EQ(Slot(), TutorialType::BOMBS_EXPLOSION) << "not played over the one that holds the slot";
    EXPECT_EQ(IndexOf("play FT_ICE_POWER_UP slot=FT_ICE_POWER_UP"), -1);
    RunFor(100ms);
    ASSERT_TRUE(failing.IsFailed());
    RunFor(100ms);
    EXPECT_EQ(Slot(), TutorialType::FT_ICE_POWER_UP) << "asked again once the slot was free";
    // A yes given before the slot was lost does not count. The tutorial is asked a second time
    // after the failure, which gives two test lines.
    EXPECT_EQ(std::count(Lines().begin(), Lines().end(), "test FT_ICE_POWER_UP slot=NONE"), 2);
    RunFor(300ms);
    EXPECT_TRUE(later.IsDone());
    EXPECT_EQ(Slot(), TutorialType::NONE);
    EXPECT_EQ(Finished(), std::vector<TutorialType>{TutorialType::FT_ICE_POWER_UP});
}

TEST_F(TutorialCommandBaseTest, UnloadingTheTutorialsSceneMidStepFreesTheSlotTheLockAndTheHandForTheNext) {
    quill::Scene& other = engine->GetWorld().LoadScene("OtherLevelScene");
    auto cut = Play({.type = TutorialType::FT_TARGET_MISSION,
                     .playFor = 10s,
                     .lockAllInputs = true,
                     .showClickingHand = true});
    // Made by the other scene's container, so unloading the first scene does not end this run as
    // well.
    auto next = Play(other, {.type = TutorialType::SWITCH_BUBBLE,
                             .playFor = 200ms,
                             .lockAllInputs = true,
                             .showClickingHand = true});
    RunFor(500ms);
    ASSERT_EQ(Slot(), TutorialType::FT_TARGET_MISSION);
    ASSERT_TRUE(overlay->IsHandLoopRunning());
    ASSERT_EQ(HeldLocks(), 1u);

    // From here on `level` refers to an unloaded scene, so the Play that uses it must not be
    // called again in this test.
    engine->GetWorld().UnloadScene(*level);
    Frame(); // the cut tutorial's frame, and the guards in it, go at the end of this frame
    EXPECT_TRUE(cut.IsCancelled());
    EXPECT_EQ(Slot(), TutorialType::NONE);
    EXPECT_EQ(HeldLocks(), 0u);
    EXPECT_FALSE(Shown("Dark"));
    EXPECT_FALSE(Shown("Tooltip"));
    Frame();
    EXPECT_GE(IndexOf("test SWITCH_BUBBLE slot=NONE"), 0) << "the waiting tutorial goes on";

    // Its hand waits for the cut tutorial's loop to notice the hidden hand, which ends it on a whole pass.
    RunFor(1500ms);
    EXPECT_TRUE(next.IsDone());
    EXPECT_FALSE(next.IsFailed());
    EXPECT_EQ(Finished(), std::vector<TutorialType>{TutorialType::SWITCH_BUBBLE});
    // One started event from the cut tutorial, and a started and a finished event from the next.
    EXPECT_EQ(Analytics().sent.size(), 3u) << "the cut tutorial announced its start only";
    EXPECT_EQ(Slot(), TutorialType::NONE);
    EXPECT_EQ(HeldLocks(), 0u);
    RunFor(1100ms);
    EXPECT_FALSE(overlay->IsHandLoopRunning());
    // errors.front() is evaluated only when the check fails, which is when the list has an entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace quillmoor::tutorial_testing
