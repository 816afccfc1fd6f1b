/*
 * Drives a gift command through a real container with a faked cloud, then judges it by what its
 * doubles recorded. Grant creates the command, runs frames until it ends and hands it back, so a
 * test can go on to read the flights, sounds, inventory, analytics and refresh count. The settings
 * are filled in before BuildMaster binds them, and the cloud starts last. Two further groups run
 * no command: one checks how GiftsSettings reports a duplicate episode, the other loads the
 * settings records kept in the source tree.
 */
#include "PlayerDataFixture.h"
#include "commands/CommandBinderExtensions.h"
#include "master/playerdata/gifts/GiftsSettings.h"
#include "master/playerdata/gifts/PlayAndRewardGiftCommandAsyncBase.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace quillmoor::playertest {
namespace {

/// Records every flight and lands it a few frames later; notes the coins held as each one starts.
class RecordingA2B final : public QoA2BService::IA2BService {
public:
    // Reads the coins through the inventory pointer, so the fixture has to set it before a flight
    // starts. The returned handle stands for Land, which lets a caller wait until the flight is
    // down.
    quill::TaskHandle<> PlayAsync(QoA2BService::A2BData data) override {
        flights.push_back(data);
        coinsAtStart.push_back(inventory->GetAmount(SkuType::COIN));
        return _scope.Run(Land(this));
    }

    const InventoryUserState* inventory = nullptr;
    std::vector<QoA2BService::A2BData> flights;
    std::vector<float> coinsAtStart;
    int landed = 0;

private:
    static constexpr int FRAMES_TO_LAND = 5;
    static quill::Task<> Land(RecordingA2B* self) {
        co_await quill::DelayFrames(FRAMES_TO_LAND);
        ++self->landed;
    }

    quill::TaskScope _scope;
};

class RecordingAudio final : public IAudioManager {
public:
    void Init() override {}
    void Play(SoundNameType sound, bool softPlay, float, bool) override {
        played.push_back(sound);
        // Stays true once a single sound was played softly, so one check at the end covers the
        // whole gift.
        softPlayed = softPlayed || softPlay;
    }
    void Stop(SoundNameType, bool, float, bool) override {}
    void UpdateVolumeBySettings() override {}

    std::vector<SoundNameType> played;
    bool softPlayed = false;
};

/// A gift whose every item lands at (3, 4), five world units from the start.
class TestGiftCommandAsync final : public PlayAndRewardGiftCommandAsyncBase<TestGiftCommandAsync> {
public:
    explicit TestGiftCommandAsync(quill::Injector& in)
        : PlayAndRewardGiftCommandAsyncBase(in), _flights(in) {}

    int refreshes = 0;
    // Minus one tells a command that was never refreshed from one refreshed before anything
    // landed, which would read 0.
    int landedAtRefresh = -1;

protected:
    void UpdateViewPostRewardVisualSequence() override {
        ++refreshes;
        landedAtRefresh = _flights->landed;
    }
    // The distance from the origin is sqrt(3 * 3 + 4 * 4) = 5, which keeps the expected flight
    // time a round number.
    QoA2BService::A2BTargetRef GetA2BTargetPosition(SkuType) override {
        return QoA2BService::A2BTargetRef{
            std::make_shared<QoA2BService::NonAnimatedA2BTarget>(glm::vec3{3, 4, 0})};
    }

private:
    quill::Injected<RecordingA2B> _flights;
};

constexpr float SPEED = 10.0f;

class GiftTest : public PlayerDataFixture {
protected:
    // The order matters: consent is stored before the container is built, the settings are
    // complete before the binding function uses them, and the inventory can be resolved only from
    // a built container.
    GiftTest() {
        AgreeToConsent();
        settings.CoinsRewardParticlesDenominator = 10;
        settings.MaximumCoinsRewardParticles = 20;
        settings.RewardSkuToInventorySpeed = SPEED;
        settings.CoinsRewardSize = {0.7f, 0.7f};
        settings.BoostLineRewardSize = {0.9f, 0.8f};
        settings.LifeRewardSize = {0.6f, 0.6f};
        // BuildMaster calls this after it has bound the player's data and before it initializes
        // the container, so the doubles and the command are bound in time.
        BuildMaster([this](quill::Container& container) {
            container.BindInstance<QoA2BService::IA2BService>(a2b);
            container.BindInstance<IAudioManager>(audio);
            container.BindInstance(settings);
            container.BindInstance(std::make_shared<SkusSpriteSettings>(
                SkusSpriteNames{"Economy/coin", "Economy/unlimited_life", "Economy/boost_line",
                                "Economy/boost_remove_cell", "Economy/boost_column",
                                "Economy/boost_fill_power_up"},
                container.Resolve<quill::SpriteStore>(), log));
            Commands::CommandAsyncBinderExtensions::BindCommand<TestGiftCommandAsync>(container);
        });
        a2b.inventory = &Get<InventoryUserState>();
        StartCloud();
    }
    // The doubles are members of this class and are destroyed before the base destructor runs, so
    // the container they are bound in has to go first.
    ~GiftTest() override { master.reset(); }

    // Runs one whole gift under the FINISHED_EPISODE trigger. The command is held here while its
    // frames run, and returned so that its refresh counters can be read afterwards.
    std::shared_ptr<TestGiftCommandAsync> Grant(std::vector<AmountedSku> items) {
        auto command = Get<TestGiftCommandAsync::Factory>().Create();
        RunUntilDone(command->SetTrigger(GiftTriggerType::FINISHED_EPISODE)
                         .SetGiftData(GiftData{std::move(items)})
                         .Execute());
        return command;
    }

    A2BViewSettings settings;
    RecordingAudio audio;
    RecordingA2B a2b;
};

TEST_F(GiftTest, AGiftIsCreditedReportedFlownAllAtOnceAndTheScreenRefreshedOnceEverythingLanded) {
    const auto command = Grant({AmountedSku{SkuType::COIN, 250.0f}, AmountedSku{SkuType::LINE_BOOST, 2.0f},
                                AmountedSku{SkuType::UNLIMITED_LIFE_MINUTES, 30.0f}});

    ASSERT_EQ(a2b.flights.size(), 3u);
    // Each entry is the balance at the start of one flight; a flight begun ahead of the credit
    // would have noted fewer coins.
    EXPECT_EQ(a2b.coinsAtStart, (std::vector<float>{250.0f, 250.0f, 250.0f})) << "credited before any flight";
    EXPECT_EQ(Get<InventoryUserState>().GetAmount(SkuType::LINE_BOOST), 2.0f);
    EXPECT_TRUE(Get<LifeUserState>().HasInfinityLife());

    const QoA2BService::A2BData& coins = a2b.flights[0];
    EXPECT_EQ(coins.Amount, 20) << "250 coins at ten a sprite, at most twenty";
    EXPECT_EQ(coins.Size, (glm::vec2{0.7f, 0.7f}));
    EXPECT_EQ(coins.StartWorldPosition, (glm::vec2{0.0f, 0.0f}));
    // Five world units at a speed of 10 take 0.5 seconds.
    EXPECT_EQ(coins.DurationSec, std::optional{5.0f / SPEED});
    EXPECT_TRUE(coins.ShouldJump);
    EXPECT_EQ(coins.TargetSize, std::optional{glm::vec2{0.0f}});
    EXPECT_EQ(a2b.flights[1].Amount, 1) << "a boost flies one sprite whatever its amount";
    EXPECT_EQ(a2b.flights[1].Size, (glm::vec2{0.9f, 0.8f}));
    EXPECT_EQ(a2b.flights[2].Amount, 1);
    EXPECT_EQ(a2b.flights[2].Size, (glm::vec2{0.6f, 0.6f}));

    // One sound for three flights: comparing the whole list also rules out a second sound for the
    // boost or the lives.
    EXPECT_EQ(audio.played, std::vector<SoundNameType>{SoundNameType::A_2_B_COINS_SOUND});
    EXPECT_FALSE(audio.softPlayed);
    EXPECT_EQ(command->refreshes, 1);
    // The number was taken inside the refresh, so 3 shows that it waited for the last flight.
    EXPECT_EQ(command->landedAtRefresh, 3);

    ASSERT_FALSE(backend->analyticsEvents.empty());
    // Looks at the latest event only, so whatever was reported before the gift does not matter.
    const auto& event = backend->analyticsEvents.back();
    EXPECT_EQ(event.name, "RewardedUserGiftAnalyticsEvent");
    EXPECT_EQ(event.Parameter("Trigger"), "FINISHED_EPISODE");
    EXPECT_EQ(event.Parameter("Elements_0"), "COIN_250");
}

// The amount is divided by 10 and the fraction dropped: 50 gives 5 and 9 gives 0, while 5000 gives
// 500 and is held to 20. The empty flight still reaches the service, which is why three are
// expected.
TEST_F(GiftTest, CoinsFlyOneSpritePerDenominatorUpToTheMaximum) {
    Grant({AmountedSku{SkuType::COIN, 50.0f}, AmountedSku{SkuType::COIN, 9.0f},
           AmountedSku{SkuType::COIN, 5000.0f}});
    ASSERT_EQ(a2b.flights.size(), 3u);
    EXPECT_EQ(a2b.flights[0].Amount, 5);
    EXPECT_EQ(a2b.flights[1].Amount, 0);
    EXPECT_EQ(a2b.flights[2].Amount, 20);
}

TEST_F(GiftTest, AnItemOfNoKindIsNamedThriceFliesNothingAndTheRestStillArrives) {
    const auto command = Grant({AmountedSku{SkuType::NONE, 4.0f}, AmountedSku{SkuType::COLUMN_BOOST, 1.0f}});
    // Lines of every level are searched, so the count does not depend on how severe the message
    // is.
    EXPECT_EQ(LinesContaining("Not familiar with sku type: NONE").size(), 3u);
    ASSERT_EQ(a2b.flights.size(), 2u);
    // The unknown item still makes a flight call, with no sprites and no size, so the boost is the
    // second flight and not the first.
    EXPECT_EQ(a2b.flights[0].Amount, 0);
    EXPECT_EQ(a2b.flights[0].Size, glm::vec2{0.0f});
    EXPECT_EQ(a2b.flights[1].Amount, 1);
    EXPECT_EQ(Get<InventoryUserState>().GetAmount(SkuType::COLUMN_BOOST), 1.0f);
    EXPECT_EQ(command->refreshes, 1);
}

TEST(GiftsSettingsTest, AnEpisodeWithTwoGiftsIsOneAuthoringError) {
    quill::Log log;
    log.SetEcho(false);
    std::vector<std::string> errors;
    // The listener takes lines of every level, so the comparison below also shows that nothing
    // else was logged.
    const quill::Subscription subscription = log.OnLogReceived.connect(
        [&errors](quill::LogLevel, const std::string& text) { errors.push_back(text); });
    GiftsSettings settings;
    for (const int episode : {1, 2, 3, 2}) {
        settings.EpisodeGifts.push_back(EpisodeGiftData{{{AmountedSku{SkuType::COIN, 10.0f}}}, episode});
    }
    settings.CheckAuthoring(log);
    EXPECT_EQ(errors, std::vector<std::string>{"Gift for episode 2 is defined more than 1 time"});
    // The check reports the duplicate but removes nothing: all four entries are still there.
    EXPECT_EQ(settings.EpisodeGifts.size(), 4u);
}

// Returns the whole file as text; one that cannot be opened comes back empty.
std::string SourceFile(const std::string& relative) {
    std::ifstream file{std::filesystem::path{QUILL_SOURCE_CONTENT_DIR} / relative};
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Builds no container up front, because the records must be written as content before the settings
// are installed.
class AuthoredSettingsTest : public PlayerDataFixture {};

TEST_F(AuthoredSettingsTest, TheAuthoredRecordsLoadCleanAndHoldPlayableValues) {
    for (const char* name :
         {"GiftsSettings", "A2BSpritesSettings", "A2BViewSettings", "SkusSpriteSettings"}) {
        WriteContent(std::string{"settings/"} + name + ".json",
                     SourceFile(std::string{"settings/"} + name + ".json"));
    }
    BuildMaster([](quill::Container& container) { InstallPlayerDataSettings(container); });
    EXPECT_TRUE(Lines(quill::LogLevel::Error).empty());

    const GiftsSettings& gifts = Get<GiftsSettings>();
    // Ends the test on an empty list, since the loop below would then pass without checking
    // anything.
    ASSERT_FALSE(gifts.EpisodeGifts.empty());
    for (const EpisodeGiftData& gift : gifts.EpisodeGifts) {
        EXPECT_GT(gift.Episode, 0);
        // Calling front() on an empty vector is undefined, so this has to stop the test first.
        ASSERT_FALSE(gift.GiftItems.empty());
        EXPECT_EQ(gift.GiftItems.front().SkuType, SkuType::COIN) << "every gift starts with coins";
        for (const AmountedSku& item : gift.GiftItems) {
            EXPECT_GT(item.Amount, 0.0f) << item.ToString();
            EXPECT_NE(item.SkuType, SkuType::NONE);
        }
    }
    const A2BViewSettings& flights = Get<A2BViewSettings>();
    // Flight time is distance / speed and the number of coin sprites is amount / denominator, so
    // neither divisor may be zero.
    EXPECT_GT(flights.RewardSkuToInventorySpeed, 0.0f);
    EXPECT_GT(flights.CoinsRewardParticlesDenominator, 0);
    EXPECT_GT(flights.MaximumCoinsRewardParticles, 0);
    const SkusSpriteNames& sprites = Get<SkusSpriteSettings>().Names();
    for (const std::string* name :
         {&sprites.Coin, &sprites.UnlimitedLife, &sprites.BoostLine, &sprites.BoostRemoveCell,
          &sprites.BoostColumn, &sprites.BoostFillPowerUp}) {
        EXPECT_NE(name->find('/'), std::string::npos) << "an atlas and a sprite: " << *name;
    }
}

} // namespace
} // namespace quillmoor::playertest
