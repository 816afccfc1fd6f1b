/*
 * Checks the reward that turns a full bar into a power-up in the barrel, from taking the input
 * lock to giving it back. The reward runs as a task against fakes while the test advances frames.
 * Its load callback may run only once the delay has passed and the barrel is loaded and idle. The
 * fixture builds its container in the constructor, so tests steer the flow through the fakes'
 * flags.
 */
#include "../MissionFakes.h"
#include "PowerBarFakes.h"
#include "core/InputLockService.h"
#include "engine/core/Random.h"
#include "ingame/shooting/powerbar/PcPowerUpRewardService.h"
#include "support/TaskTestLoop.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

using namespace testing;

constexpr int REWARD_DELAY_MILLISECONDS = 300;
// Has to agree with the time the test loop advances per frame, since the frame counts below are
// derived from it: 300 / 10 = 30 frames of delay.
constexpr int FRAME_MILLISECONDS = 10;

/// The shooter's reward over fakes of the bar, the avatar, the effects and the shooter's queue.
class PcPowerUpRewardServiceTest : public ::testing::Test, protected quill::testkit::TaskTestLoop {
protected:
    PcPowerUpRewardServiceTest() : container(log, nullptr, "reward") {
        // Differs from the fake shooter's own FIRE, so the check on the effect shows that the
        // character is taken from the level.
        level.level.Pc = PcType::MISSILE;
        container.BindInstance(log);
        container.BindInstance(ids);
        container.Bind<InputLockService, IInputLockService, IInputLockServiceSubscription>();
        container.BindInstance<IPowerUpProgressViewManager>(view);
        container.BindInstance<IPcAvatarManager>(avatar);
        container.BindInstance<IPcPowerUpEffectsViewManager>(effects);
        container.BindInstance<IShooterPowerUpAnimationManager>(shooterAnimation);
        container.BindInstance<IUserShooterManager>(shooter);
        container.BindInstance<ILevelDataProvider>(level);
        container.Bind<PcPowerUpRewardService, IPcPowerUpRewardService>();
        container.BuildAndInitialize();
        locks = &container.Resolve<InputLockService>();
    }

    // Starts a reward and returns its handle. The callback only counts the load; it does not
    // change the fake shooter.
    quill::TaskHandle<> Reward() {
        return container.Resolve<IPcPowerUpRewardService>().PlayRewardAsync(
            [this] {
                ++loads;
                // Sampled inside the callback, because a look after the frames have run could not
                // tell whether the barrel was ready at the moment of loading.
                loadedWhileIdle = PcPowerUpRewardService::IsBarrelLoadedAndIdle(shooter);
            },
            REWARD_DELAY_MILLISECONDS);
    }

    /// Frames enough for the authored delay to pass.
    void WaitOutTheDelay() { Frames(REWARD_DELAY_MILLISECONDS / FRAME_MILLISECONDS + 2); }

    quill::Random random{5};
    quill::IdSource ids{random};
    FakeProgressView view;
    FakeAvatar avatar;
    FakeEffects effects;
    FakeShooterAnimation shooterAnimation;
    FakeShooter shooter;
    FakeLevel level;
    // Comes after the fakes it refers to, so it is destroyed before them.
    quill::Container container;
    InputLockService* locks = nullptr;
    int loads = 0;
    bool loadedWhileIdle = false;
};

TEST_F(PcPowerUpRewardServiceTest, OnAnIdleBarrelTheRewardDrainsTheBarPlaysAndLoadsThePowerUpAfterTheDelay) {
    const auto reward = Reward();
    // No frame has run yet, so the checks up to the first Frames call cover what the reward does
    // within the call itself.
    EXPECT_TRUE(locks->IsTagLocked(InputLockTag::SHOOTER));
    EXPECT_TRUE(locks->IsTagLocked(InputLockTag::POPUPS)) << "every tag is locked";
    EXPECT_EQ(view.fills, (std::vector<float>{0.0f})) << "the bar is drawn emptying at once";
    ASSERT_EQ(effects.flights.size(), 1u);
    EXPECT_EQ(effects.flights[0].pc, PcType::MISSILE) << "the level's power character";
    EXPECT_EQ(effects.flights[0].from, avatar.position) << "the spark leaves the avatar";
    EXPECT_EQ(effects.flights[0].to, shooter.barrel) << "for the barrel";
    EXPECT_EQ(avatar.played, (std::vector<glm::vec2>{shooter.barrel}));
    Frames(2);
    EXPECT_EQ(shooterAnimation.played, 1);

    // 30 - 5 = 25 frames, which with the two above makes 27, or 270 ms, still short of the 300 ms
    // delay.
    Frames(REWARD_DELAY_MILLISECONDS / FRAME_MILLISECONDS - 5);
    EXPECT_EQ(loads, 0) << "not before the authored delay";
    EXPECT_TRUE(view.iconShown);

    WaitOutTheDelay();
    EXPECT_TRUE(reward.IsDone());
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(view.iconShown) << "the bar's icon has gone into the barrel";
    EXPECT_EQ(locks->HeldLockCount(), 0u);
}

TEST_F(PcPowerUpRewardServiceTest, ARewardOnAnEmptyOrBusyBarrelWaitsForALoadedIdleOneAndKeepsInputLocked) {
    struct Case {
        const char* what;
        // A pointer to member, so one loop can drive different flags; busyWhen is the value that
        // makes the barrel unavailable, false for loaded and true for the others.
        bool FakeShooter::* busy;
        bool busyWhen;
    };
    const Case cases[] = {
        {"the barrel is empty while the shot flies", &FakeShooter::loaded, false},
        {"a shot or its power-up is acting", &FakeShooter::shooting, true},
        {"the bubbles are being swapped", &FakeShooter::switching, true},
        {"the next bubble is moving in and being made", &FakeShooter::creating, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so the count has to start again from zero.
        loads = 0;
        shooter.*c.busy = c.busyWhen;
        const auto reward = Reward();
        WaitOutTheDelay();
        // Far beyond the delay, so it is the barrel and not the time that holds the load back.
        Frames(50);
        EXPECT_EQ(loads, 0) << "nothing is replaced on a busy barrel";
        EXPECT_FALSE(reward.IsDone());
        EXPECT_TRUE(view.iconShown) << "the power-up is still the bar's";
        EXPECT_TRUE(locks->IsTagLocked(InputLockTag::SHOOTER)) << "no new shot or swap begins meanwhile";

        // Makes the barrel loaded and idle, which lets the waiting reward finish, and restores the
        // shooter for the next case.
        shooter.*c.busy = !c.busyWhen;
        Frames(2);
        EXPECT_TRUE(reward.IsDone());
        EXPECT_EQ(loads, 1);
        EXPECT_TRUE(loadedWhileIdle);
        EXPECT_EQ(locks->HeldLockCount(), 0u) << "and the lock is given back";
        // The finished reward hid the icon; the next case needs it shown to prove that waiting
        // leaves it alone.
        view.iconShown = true;
    }
}

} // namespace
} // namespace quillmoor
