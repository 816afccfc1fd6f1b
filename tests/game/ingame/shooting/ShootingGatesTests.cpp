/*
 * Checks when shooting and bubble switching are allowed, by running
 * UpdateUserInputsActivationCommand against hand-written fakes. Each table row is one GateCase:
 * its input flags are copied into four fakes, the fakes are bound in a container under their
 * interfaces, and the command is made from that container and executed. The shooter fake records
 * the permissions it is handed, and the test compares them with the row's last two columns.
 * Everything but the flags answers with a fixed neutral value, so a row's outcome depends on its
 * flags alone.
 */
#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "ingame/level/freeze/IFreezeModeDataProvider.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "ingame/shooting/UpdateUserInputsActivationCommand.h"

#include <optional>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

/// A shooter whose queue flags the test sets; it keeps the permissions it is given.
class FlagsShooter final : public IUserShooterManager {
public:
    // Stays false in every row, even ShotInFlight; that row is expressed by ready being false
    // instead.
    bool IsDuringShooting() const override { return false; }
    bool IsDuringBubbleSwitching() const override { return switching; }
    bool IsDuringBubblesCreation() const override { return creating; }
    bool OnPower() const override { return false; }
    quill::Node* BubblesContainer() const override { return nullptr; }
    glm::vec3 ShootingDirection() const override { return {0.0f, 1.0f, 0.0f}; }
    quillmoor::PcType PcType() const override { return quillmoor::PcType::FIRE; }
    BubbleStateData* PreShotBubble() const override { return nullptr; }
    BubbleStateData* NextShotBubble() const override { return nullptr; }
    glm::vec2 PreShotBubblePosition() const override { return {}; }
    glm::vec2 NextBubblePosition() const override { return {}; }
    bool IsReadyToShot() const override { return ready; }
    void Init(quillmoor::PcType) override {}
    void HandleUserTouch(ShootingAreaTouchType) override {}
    void SetIsPcOnPowerUp(bool) override {}
    // The two toggles only store the last value received, which is how the test sees what the
    // command decided.
    void ToggleShouldAllowShooting(bool shouldAllow) override { shooting = shouldAllow; }
    void ToggleShouldAllowBubbleSwitching(bool shouldAllow) override { switchingAllowed = shouldAllow; }

    bool ready = false;
    bool switching = false;
    bool creating = false;
    // Empty until the matching toggle is called, so a permission that was never written can be
    // told apart from one written as false.
    std::optional<bool> shooting;
    std::optional<bool> switchingAllowed;
};

// Keeps the move and its chain reaction as separate flags, because the table blocks shooting for
// either one alone.
class FlagsMoves final : public IUserMovesDataProvider {
public:
    bool IsDuringMove() const override { return duringMove; }
    bool IsDuringChainReaction() const override { return duringChainReaction; }
    BubbleStateData* MoveBubble() const override { return nullptr; }
    quill::Microseconds ChainReactionDuration() const override { return {}; }
    bool duringMove = false;
    bool duringChainReaction = false;
};

// Freeze mode itself is always reported as off; the only thing a row can vary is the chain
// reaction that follows unfreezing.
class FlagsFreeze final : public IFreezeModeDataProvider {
public:
    bool IsOnFreezeMode() const override { return false; }
    bool IsDuringUnFreezeChainReaction() const override { return duringUnFreeze; }
    bool duringUnFreeze = false;
};

class FlagsBoosts final : public IInGameBoostsDataProvider {
public:
    std::int32_t GetBoostInventoryAmount(InGameBoostType) const override { return 0; }
    SkuType GetSkuType(InGameBoostType) const override { return SkuType::NONE; }
    InGameBoostType GetBoostType(SkuType) const override { return InGameBoostType::NONE; }
    bool ShouldActivateBoost(InGameBoostType) const override { return false; }
    TutorialType GetTutorialType(InGameBoostType) const override { return TutorialType::NONE; }
    bool IsDuringBoostAction() const override { return duringBoostAction; }
    bool duringBoostAction = false;
};

// One table row. The rows fill it by position, and seven inputs and two expectations are all bool,
// so reordering fields without reordering the table columns still compiles but tests the wrong
// thing.
struct GateCase {
    const char* name;
    bool ready;
    bool switching;
    bool creating;
    bool duringMove;
    bool duringChainReaction;
    bool duringUnFreeze;
    bool duringBoostAction;
    // True in the table only when ready is set and none of the move, chain, unfreeze and boost
    // flags is. DuringMove has ready true and duringMove true, so it expects false.
    bool allowsShooting;
    // False in the table exactly when switching or creating is set. ShotInFlight is not ready to
    // shoot yet still expects true here, while SwapDuringAMove expects false for both permissions.
    bool allowsSwitching;
};

class ShootingGates : public ::testing::TestWithParam<GateCase> {};

TEST_P(ShootingGates, PermissionsFollowTheQueueAndTheMove) {
    const GateCase& c = GetParam();
    // The fakes are locals declared before the container, so they outlive it and whatever it
    // built.
    FlagsShooter shooter;
    shooter.ready = c.ready;
    shooter.switching = c.switching;
    shooter.creating = c.creating;
    FlagsMoves moves;
    moves.duringMove = c.duringMove;
    moves.duringChainReaction = c.duringChainReaction;
    FlagsFreeze freeze;
    freeze.duringUnFreeze = c.duringUnFreeze;
    FlagsBoosts boosts;
    boosts.duringBoostAction = c.duringBoostAction;

    quill::Log log;
    quill::Container container{log, nullptr, "ShootingGates"};
    container.BindInstance<IUserShooterManager>(shooter);
    container.BindInstance<IUserMovesDataProvider>(moves);
    container.BindInstance<IFreezeModeDataProvider>(freeze);
    container.BindInstance<IInGameBoostsDataProvider>(boosts);
    // Comes after the last binding and before Make, so the command is created with all four fakes
    // already in place.
    container.BuildAndInitialize();

    container.Make<UpdateUserInputsActivationCommand>()->Execute();

    // Both permissions are written on every run, changed or not.
    ASSERT_TRUE(shooter.shooting.has_value());
    // ASSERT rather than EXPECT, because the lines below dereference both optionals, and
    // dereferencing an empty one is undefined behaviour.
    ASSERT_TRUE(shooter.switchingAllowed.has_value());
    EXPECT_EQ(*shooter.shooting, c.allowsShooting);
    EXPECT_EQ(*shooter.switchingAllowed, c.allowsSwitching);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, ShootingGates,
    ::testing::Values(
        //       name                    ready  swap   create move   chain  unfreeze boost  shoot  swap
        GateCase{"IdleLoadedBarrel",     true,  false, false, false, false, false,   false, true,  true},
        GateCase{"ShotInFlight",         false, false, false, false, false, false,   false, false, true},
        GateCase{"DuringMove",           true,  false, false, true,  false, false,   false, false, true},
        GateCase{"DuringChainReaction",  true,  false, false, false, true,  false,   false, false, true},
        GateCase{"AfterFreezeMode",      true,  false, false, false, false, true,    false, false, true},
        GateCase{"DuringBoostAction",    true,  false, false, false, false, false,   true,  false, true},
        GateCase{"DuringSwap",           false, true,  false, false, false, false,   false, false, false},
        GateCase{"DuringNextCreation",   false, false, true,  false, false, false,   false, false, false},
        GateCase{"SwapDuringAMove",      false, true,  false, true,  true,  false,   false, false, false}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string{info.param.name}; });
// clang-format on

} // namespace
} // namespace quillmoor::testing
