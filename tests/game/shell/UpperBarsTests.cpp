/*
 * Checks the life and coins bars by setting the player's stored lives and balance, then reading
 * the texts and visibility of the bars' nodes. The life bar is expected to follow its state and
 * the clock from frame to frame, the coins bar only after UpdateBars. Clicks, hiding and the
 * landing points of flying rewards are tested through IUpperBarsManager.
 */
#include "BarsAudioFixture.h"
#include "engine/ui/Label.h"
#include "master/shell/upperbars/IUpperBarsManager.h"
#include "master/shell/upperbars/LifeUpperBar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillmoor::bars_audio_testing {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

class UpperBarsTest : public BarsAudioFixture {
protected:
    // The reference is to the label's own string, so compare it before a later frame changes the
    // text.
    const std::string& Text(const char* path) {
        return master->Find(std::string{"Canvas/UpperBars/Bars/"} + path)
            ->GetComponent<quill::Label>()
            ->Text();
    }
    // A node under a hidden parent counts as hidden, even if its own flag is on.
    bool Shown(const char* path) {
        return master->Find(std::string{"Canvas/UpperBars/Bars/"} + path)->IsActiveInHierarchy();
    }
    /// Lives as stored `ago` before now.
    void StoreLives(float life, std::chrono::system_clock::duration ago) {
        auto& lives = Resolve<LifeUserState>();
        lives.Life = life;
        lives.LastSavingLifeTime = engine->Ports().clock.UtcNow() - ago;
    }

    // Resolved while the fixture is being constructed, so the base class must have the scene
    // loaded by the end of its constructor, not in SetUp.
    IUpperBarsManager& bars = Resolve<IUpperBarsManager>();
};

TEST_F(UpperBarsTest, TheLifeBarShowsTheWholeLivesAndTheTimeToTheNextOrFull) {
    StoreLives(5.0f, 0s);
    Frame();
    EXPECT_EQ(Text("LifeBar/Icon/Count"), "5");
    EXPECT_EQ(Text("LifeBar/Time"), "Full");
    EXPECT_FALSE(Shown("LifeBar/Icon/Infinity"));

    // A quarter of a life earned since the stamp: three whole lives, and a quarter of the half hour gone.
    StoreLives(3.0f, 7min + 30s);
    Frame();
    EXPECT_EQ(Text("LifeBar/Icon/Count"), "3");
    EXPECT_EQ(Text("LifeBar/Time"), "22:30");

    // The bar follows the clock by itself: an eighth of a life later.
    platform->Calendar().Skip(3min + 45s);
    // Nothing is stored again: 7:30 plus 3:45 make 11:15 since the stamp, and 30:00 - 11:15 leaves
    // 18:45.
    Frame();
    EXPECT_EQ(Text("LifeBar/Time"), "18:45");

    // A life given back above four and a half reads as full.
    StoreLives(5.5f, 0s);
    Frame();
    EXPECT_EQ(Text("LifeBar/Icon/Count"), "5");
    EXPECT_EQ(Text("LifeBar/Time"), "Full");
}

TEST_F(UpperBarsTest, UnlimitedLivesShowTheInfinitySignAndTheirMinutesAndSecondsWithoutHours) {
    auto& lives = Resolve<LifeUserState>();
    StoreLives(1.0f, 0s);
    // The half second is slack for time passing before the label is written: 3.5 s less a 16 ms
    // frame is still cut to 03, where an exact 3 s would drop to 02.
    lives.EndTimeForInfinityLife = engine->Ports().clock.UtcNow() + 1h + 2min + 3s + 500ms;
    Frame();
    EXPECT_TRUE(Shown("LifeBar/Icon/Infinity"));
    EXPECT_FALSE(Shown("LifeBar/Icon/Count"));
    EXPECT_EQ(Text("LifeBar/Time"), "02:03");

    // An end in the past brings back the ordinary count, still the 1 stored above.
    lives.EndTimeForInfinityLife = engine->Ports().clock.UtcNow() - 1s;
    Frame();
    EXPECT_FALSE(Shown("LifeBar/Icon/Infinity"));
    EXPECT_TRUE(Shown("LifeBar/Icon/Count"));
    EXPECT_EQ(Text("LifeBar/Icon/Count"), "1");
}

TEST(LifeUpperBarFormatTest, MinutesAndSecondsAreTwoDigitsEachWithinTheHour) {
    // Parts of a second are cut, not rounded, so 59.999 s stays 00:59. Whole hours are dropped, so
    // 25 h reads 00:00, and a negative span loses its sign.
    const std::pair<std::chrono::system_clock::duration, const char*> cases[] = {
        {0s, "00:00"},          {12min + 5s, "12:05"},     {30min, "30:00"},
        {59s + 999ms, "00:59"}, {1h + 2min + 3s, "02:03"}, {-(3min + 4s), "03:04"},
        {25h, "00:00"},
    };
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(LifeUpperBar::FormatMinutesSeconds(span), text);
    }
}

TEST_F(UpperBarsTest, TheCoinsBarShowsTheBalanceAsAPlainNumberWhenAsked) {
    auto& inventory = Resolve<InventoryUserState>();
    inventory.AddSku(SkuType::COIN, 1250.0f);
    EXPECT_EQ(Text("CoinsBar/Amount"), "0") << "the coins bar changes only on request";
    bars.UpdateBars();
    EXPECT_EQ(Text("CoinsBar/Amount"), "1250");

    // 1250.5 has an exact float value, so the text can be compared to the digit.
    inventory.AddSku(SkuType::COIN, 0.5f);
    bars.UpdateBars();
    EXPECT_EQ(Text("CoinsBar/Amount"), "1250.5");
}

TEST_F(UpperBarsTest, ClicksAreRaisedWithTheBarsTypeUnlessTheUpperBarsAreLocked) {
    std::vector<UpperBarType> clicked;
    const quill::Subscription listening =
        bars.OnBarClickedEvent().connect([&clicked](UpperBarType type) { clicked.push_back(type); });
    Tap(LIFE_BAR_CENTRE);
    Tap(COINS_BAR_CENTRE);
    EXPECT_THAT(clicked, ElementsAre(UpperBarType::LIFE, UpperBarType::COINS));

    const auto lock = locks->LockInput({InputLockTag::UPPER_BAR});
    Tap(LIFE_BAR_CENTRE);
    locks->UnlockInput(lock);
    // Taps the other bar after unlocking, so a locked tap that was merely delayed would show up as
    // an extra LIFE.
    Tap(COINS_BAR_CENTRE);
    EXPECT_THAT(clicked, ElementsAre(UpperBarType::LIFE, UpperBarType::COINS, UpperBarType::COINS));
}

TEST_F(UpperBarsTest, BarsHideAndShowTogether) {
    bars.ToggleBars(false);
    EXPECT_FALSE(Shown("LifeBar"));
    EXPECT_FALSE(Shown("CoinsBar"));
    bars.ToggleBars(true);
    EXPECT_TRUE(Shown("LifeBar"));
    EXPECT_TRUE(Shown("CoinsBar"));
}

TEST_F(UpperBarsTest, FlyingRewardsLandOnTheBarsIconsAndATypeWithoutABarIsAnError) {
    const QoA2BService::A2BTargetRef coins = bars.GetA2BTarget(UpperBarType::COINS);
    ASSERT_NE(coins.Get(), nullptr);
    EXPECT_EQ(coins.Get()->TargetPosition(),
              master->Find("Canvas/UpperBars/Bars/CoinsBar/Icon")->WorldPosition());
    const QoA2BService::A2BTargetRef life = bars.GetA2BTarget(UpperBarType::LIFE);
    ASSERT_NE(life.Get(), nullptr);
    EXPECT_EQ(life.Get()->TargetPosition(),
              master->Find("Canvas/UpperBars/Bars/LifeBar/Icon")->WorldPosition());
    // Checked before the lookup below, which is meant to log an error; afterwards the list must
    // hold that one line and no other.
    EXPECT_TRUE(Lines(quill::LogLevel::Error).empty());

    // A type without a bar yields an empty reference and a log line, not an exception.
    EXPECT_EQ(bars.GetA2BTarget(UpperBarType::NONE).Get(), nullptr);
    EXPECT_THAT(Lines(quill::LogLevel::Error), ElementsAre("Couldn't find upper bar with type: NONE"));
}

} // namespace
} // namespace quillmoor::bars_audio_testing
