/*
 * Checks how lives are worked out from a stored amount, the time it was stamped and the time
 * unlimited lives end. Stored puts a chosen state into the shared section, and the tests then read
 * it, change it or move the calendar. Reading adds the refill on the fly, at one life per 30
 * minutes, while an update writes the result back with a new stamp. The numbers are exact because
 * the calendar moves only with frames or when a test skips it.
 */
#include "PlayerDataFixture.h"
#include "master/playerdata/userstate/LifeUserState.h"

#include <gtest/gtest.h>

namespace quillmoor::playertest {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

class LifeUserStateTest : public PlayerDataFixture {
protected:
    LifeUserStateTest() { BuildMaster(); }

    /// Lives as stored `ago` before now, by a player whose last unlimited lives ended a day ago.
    LifeUserState& Stored(float lives, std::chrono::system_clock::duration ago) {
        // The container hands out one shared section, so a second call to Stored also changes what
        // a reference from the first call sees.
        LifeUserState& life = Get<LifeUserState>();
        life.Life = lives;
        life.LastSavingLifeTime = Calendar().UtcNow() - ago;
        life.EndTimeForInfinityLife = Calendar().UtcNow() - hours{24};
        return life;
    }
};

struct RefillCase {
    float stored;
    std::chrono::system_clock::duration ago;
    int games;
    seconds untilNext;
};

TEST_F(LifeUserStateTest, LivesRefillOneEveryHalfHourUpToFive) {
    // First case: 2 + 45 / 30 = 3.5, so three games, and the missing half life takes 15 minutes or
    // 900 seconds. In the second, 4.9 + 20 is cut to 5 and there is nothing to wait for. In the
    // last, 29 of 30 minutes have passed, so no whole life yet and 60 seconds to go.
    const RefillCase cases[] = {
        {2.0f, minutes{45}, 3, seconds{900}},
        {4.9f, hours{10}, 5, seconds{0}},
        {3.0f, seconds{0}, 3, seconds{1800}},
        {0.0f, minutes{29}, 0, seconds{60}},
    };
    for (const RefillCase& refill : cases) {
        const LifeUserState& life = Stored(refill.stored, refill.ago);
        EXPECT_EQ(life.GetCurrentUserLifeGamesCount(), refill.games) << refill.stored;
        EXPECT_EQ(life.GetTimeUntilNextLife(), refill.untilNext) << refill.stored;
    }
}

TEST_F(LifeUserStateTest, AnUpdateFoldsTheRefillInAndStampsItNow) {
    LifeUserState& life = Stored(2.0f, minutes{45});
    life.UpdateUserLifeAmount();
    // The earned fraction is kept; rounding to 3 while stamping now would lose 15 minutes of
    // waiting.
    EXPECT_EQ(life.Life, 3.5f);
    EXPECT_EQ(life.LastSavingLifeTime, Calendar().UtcNow());

    // Three hours earn six lives, and 4 + 6 is cut to 5 when stored.
    Stored(4.0f, hours{3}).UpdateUserLifeAmount();
    EXPECT_EQ(life.Life, 5.0f);
}

TEST_F(LifeUserStateTest, TakingALifeNeverGoesBelowZero) {
    LifeUserState& life = Stored(0.3f, seconds{0});
    life.TryRemoveOneLifeUnit();
    EXPECT_EQ(life.Life, 0.0f);

    Stored(1.2f, seconds{0}).TryRemoveOneLifeUnit();
    EXPECT_NEAR(life.Life, 0.2f, 1e-6f);
    EXPECT_EQ(life.GetCurrentUserLifeGamesCount(), 0);
    // With 0.2 of a life held, 0.8 is missing: 0.8 * 1800 = 1440 seconds.
    EXPECT_EQ(life.GetTimeUntilNextLife(), seconds{1440});
}

TEST_F(LifeUserStateTest, ALifeGivenBackAtFourAndAHalfIsStoredAsFiveAndAHalfAndReadAsFive) {
    LifeUserState& life = Stored(4.5f, seconds{0});
    life.TryAddOneLifeUnit();
    // Adding does not apply the limit of five; reading and updating do, so the surplus goes at the
    // next update.
    EXPECT_EQ(life.Life, 5.5f);
    EXPECT_EQ(life.GetCurrentUserLifeGamesCount(), 5);
    EXPECT_EQ(life.GetTimeUntilNextLife(), seconds{0});
    life.UpdateUserLifeAmount();
    EXPECT_EQ(life.Life, 5.0f);
}

TEST_F(LifeUserStateTest, UnlimitedLivesCountFiveAndCostNothingUntilTheyEnd) {
    LifeUserState& life = Stored(1.0f, seconds{0});
    life.SetEndTimeForInfinityLife(Calendar().UtcNow() + minutes{10});
    EXPECT_TRUE(life.HasInfinityLife());
    EXPECT_EQ(life.GetCurrentUserLifeGamesCount(), 5);
    const auto stamp = life.LastSavingLifeTime;
    life.TryRemoveOneLifeUnit();
    EXPECT_EQ(life.Life, 1.0f);
    EXPECT_EQ(life.LastSavingLifeTime, stamp) << "the refill keeps accruing from the old stamp";

    Calendar().Skip(minutes{15});
    EXPECT_FALSE(life.HasInfinityLife());
    // The end passed five minutes ago, and the remaining time goes negative instead of stopping at
    // zero.
    EXPECT_LT(life.RemainingTimeForInfinityLife(), std::chrono::system_clock::duration::zero());
    EXPECT_EQ(life.GetCurrentUserLifeGamesCount(), 1) << "1 + a half life earned in 15 minutes";
}

TEST_F(LifeUserStateTest, WithTheClockSetBackLivesReadAndStoreNoLessThanZero) {
    LifeUserState& life = Stored(3.0f, seconds{0});
    Calendar().Skip(-hours{1});
    EXPECT_EQ(life.GetCurrentUserLifeGamesCount(), 1);
    life.UpdateUserLifeAmount();
    EXPECT_EQ(life.Life, 1.0f) << "an hour back costs two lives";

    // Stored stamps from the calendar as already set back, so this part starts afresh: 1 - 4 = -3
    // lives, read as 0 with a full half hour to wait.
    Stored(1.0f, seconds{0});
    Calendar().Skip(-hours{2});
    EXPECT_EQ(life.GetCurrentUserLifeGamesCount(), 0);
    EXPECT_EQ(life.GetTimeUntilNextLife(), seconds{1800});
    life.TryRemoveOneLifeUnit();
    EXPECT_EQ(life.Life, 0.0f);
    EXPECT_EQ(life.GetCurrentUserLifeGamesCount(), 0);
}

TEST_F(LifeUserStateTest, StampsCenturiesOldAreLongPastAndTheirLivesLongRefilled) {
    // A damaged save: moments the clock can hold, but further from now than its ticks can count.
    const auto longAgo = std::chrono::sys_days{std::chrono::year{1700} / 1 / 1};
    LifeUserState& life = Stored(0.0f, seconds{0});
    // Where the clock counts 64-bit nanoseconds, a span above roughly 292 years does not fit, so a
    // plain subtraction from now would overflow and could turn the sign around.
    life.LastSavingLifeTime = longAgo;
    life.EndTimeForInfinityLife = longAgo;
    EXPECT_FALSE(life.HasInfinityLife());
    EXPECT_EQ(life.GetCurrentUserLifeGamesCount(), 5);
    life.TryRemoveOneLifeUnit();
    // The refill up to five is applied before the life is taken: 5 - 1 = 4.
    EXPECT_EQ(life.Life, 4.0f);
}

TEST_F(LifeUserStateTest, FillingAndResettingStampTheLivesNow) {
    LifeUserState& life = Stored(1.0f, hours{1});
    // The hour already waited is worth two lives, but filling sets five outright and restarts the
    // wait.
    life.FillLives();
    EXPECT_EQ(life.Life, 5.0f);
    EXPECT_EQ(life.LastSavingLifeTime, Calendar().UtcNow());
    life.ResetLives();
    EXPECT_EQ(life.Life, 0.0f);
    EXPECT_EQ(life.GetTimeUntilNextLife(), seconds{1800});
}

} // namespace
} // namespace quillmoor::playertest
