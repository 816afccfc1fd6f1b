/*
 * Plays campaigns through a headless game and checks which levels were won, which popups were
 * answered and how a blocked game is reported. State passes from one campaign to the next only
 * through the save in the fixture's data folder, which a test can also prepare with WriteSave
 * before the game starts. Play closes its game at the end, so a second call in the same test
 * resumes from that save.
 */
#include "OwnGameFixture.h"
#include "core/InputLockService.h"
#include "players/Campaign.h"
#include "session/SaveWriter.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace quillmoor::playtest {
namespace {

// Keeps the order of the wins and any repeats, so comparing the list also catches a level won
// twice or out of turn.
std::vector<int> LevelsWon(const CampaignReport& report) {
    std::vector<int> levels;
    for (const CampaignLevelWon& won : report.won) {
        levels.push_back(won.level);
    }
    return levels;
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// Campaigns of the real game, each game resuming from the save the one before it left.
class CampaignTest : public OwnGameFixture {
protected:
    static constexpr std::uint64_t SEED = 11;

    /// A whole campaign in a game of its own, the game closed again at its end.
    CampaignReport Play(std::optional<int> lastLevel) {
        GameSession& game = Start(SEED);
        CampaignReport report = Campaign{game, lastLevel, {}}.Run();
        // Copied out before the session is reset, since `game` must not be used after that.
        errors = game.Errors();
        session.reset();
        return report;
    }

    static void ExpectNoFault(const CampaignReport& report, const std::vector<std::string>& errors) {
        EXPECT_EQ(report.hang, "");
        EXPECT_EQ(report.stuck, "");
        EXPECT_EQ(report.broken, std::vector<std::string>{});
        EXPECT_EQ(errors, std::vector<std::string>{});
    }

    std::vector<std::string> errors;
};

TEST_F(CampaignTest, AFirstLaunchPlaysThroughTheTutorialsOfTheFirstLevelsAndALaterRunGoesOnFromItsSave) {
    const CampaignReport first = Play(3);
    ExpectNoFault(first, errors);
    EXPECT_EQ(LevelsWon(first), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Holds(first.popupsAnswered, "GdprPopup"));
    for (const char* tutorial : {"DRAG_AND_SHOOT", "MISSION_AND_MOVES", "NEXT_LEVEL"}) {
        EXPECT_TRUE(Holds(first.finishedTutorials, tutorial)) << tutorial;
    }
    EXPECT_GT(first.coins, 0) << "every win pays";

    const CampaignReport resumed = Play(4);
    ExpectNoFault(resumed, errors);
    // Exactly level 4: winning levels 1 to 3 again would mean the save was not picked up.
    EXPECT_EQ(LevelsWon(resumed), std::vector<int>{4});
    EXPECT_FALSE(Holds(resumed.popupsAnswered, "GdprPopup")) << "the consent is asked once";
    EXPECT_GT(resumed.coins, first.coins);
}

TEST_F(CampaignTest, WithoutALifeItWaitsForOneAndTheEpisodesLastWinOpensItsGift) {
    PreparedSave save;
    save.levelNumber = 9;
    save.now = quill::HeadlessSettings{}.calendarStart;
    // Nine tenths of a life: the next one is three minutes away, nearly 18000 frames of 10 ms.
    save.lives = 0.9f;
    WriteSave(dataDirectory, save);
    // Three minutes are 180000 ms, or 18000 frames of 10 ms. The bound sits 500 frames, or 5
    // seconds, lower because the wait is slightly shorter than that.
    constexpr std::int64_t LIFE_WAIT_FRAMES = 17500;

    const CampaignReport report = Play(9);

    ExpectNoFault(report, errors);
    ASSERT_EQ(LevelsWon(report), std::vector<int>{9});
    EXPECT_GT(report.frames, LIFE_WAIT_FRAMES) << "no level starts before the life is back";
    // No refill was tapped, so no purchase and no notice of missing coins came of it.
    EXPECT_EQ(report.popupsAnswered,
              (std::vector<std::string>{"GdprPopup", "StartLevelPopup", "WinLevelPopup", "GiftPopup"}));
}

TEST_F(CampaignTest, AGameThatTakesNoInputIsReportedAsHungWithWhatItShowed) {
    PreparedSave save;
    save.levelNumber = 2;
    save.now = quill::HeadlessSettings{}.calendarStart;
    WriteSave(dataDirectory, save);
    GameSession& game = Start(SEED);
    // Start-up has to be over before the input is locked, so that the campaign meets the block on
    // the main screen, the scene the report must name.
    ASSERT_TRUE(game.PassStartUp());
    auto& locks = game.Master().GetContainer().Resolve<IInputLockService>();
    // Holds the lock until the test body ends, so it covers the whole campaign and is released
    // while the fixture's session still exists.
    const ScopedInputLock stuck{locks, locks.LockAllInputs()};

    const CampaignReport report = Campaign{game, std::nullopt, {}}.Run();

    EXPECT_NE(report.hang.find("nothing the player did had any effect"), std::string::npos) << report.hang;
    EXPECT_NE(report.hang.find("MainScreenScene"), std::string::npos) << report.hang;
    // The hang must be noticed within 90 seconds of game time, which is 9000 frames at 10 ms each.
    EXPECT_LT(report.frames, game.FramesFor(quill::Seconds(90)));
    EXPECT_EQ(report.won.size(), 0U);
}

} // namespace
} // namespace quillmoor::playtest
