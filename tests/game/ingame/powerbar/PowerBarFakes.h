/*
 * Stands in for the collaborators of the power bar, its reward and its lesson, so their logic can
 * run without real views. The fakes the tests examine record calls in public fields and answer
 * queries from values the test can set. Where such a fake returns a task handle, it runs a small
 * task on its own scope: flights wait for a flag, while drawing and animations complete at once.
 * The classes for the lesson give fixed or empty answers.
 */
#pragma once

#include "QoServices/QoA2BService/A2BService.h"
#include "engine/tasks/TaskScope.h"
#include "engine/tasks/Waits.h"
#include "ingame/board/bubbles/BubbleStateData.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IShooterPositionService.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "ingame/shooting/powerbar/IPcAvatarManager.h"
#include "ingame/shooting/powerbar/IPcPowerUpEffectsViewManager.h"
#include "ingame/shooting/powerbar/IPowerUpProgressViewManager.h"
#include "ingame/shooting/powerbar/IShooterPowerUpAnimationManager.h"
#include "master/playerdata/analytics/IAnalyticsService.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/shell/input/TapDetectorUserInputUtil.h"
#include "tutorials/overlay/ITutorialViewManager.h"

#include <vector>

namespace quillmoor::testing {

/// Flights that land when the test says so.
class FakeA2B final : public QoA2BService::IA2BService {
public:
    // Records the flight before its task starts, so a test can inspect it while it is still in the
    // air. The returned handle is done once the landing has been noticed.
    quill::TaskHandle<> PlayAsync(QoA2BService::A2BData data) override {
        flights.push_back(std::move(data));
        return scope.Run(Land(this));
    }
    // The wait reads the flag through self, so the fake has to outlive its flights. The flag is
    // polled, which means that setting it takes effect when the task is next checked.
    static quill::Task<> Land(FakeA2B* self) {
        co_await quill::WaitUntil([self] { return self->landed; });
    }

    std::vector<QoA2BService::A2BData> flights;
    // One flag for the whole fake: it lands the waiting flights together and also lets later ones
    // through until a test clears it.
    bool landed = false;
    quill::TaskScope scope;
};

/// The bar's view as a record of what it was asked to draw.
class FakeProgressView final : public IPowerUpProgressViewManager {
public:
    quill::TaskHandle<> SetPowerBarValueAsync(float fillValue) override {
        fills.push_back(fillValue);
        // The task has nothing to wait for, so code that awaits the drawing is not held up by the
        // fake.
        return scope.Run(quill::CompletedTask());
    }
    QoA2BService::A2BTargetRef A2BTarget() override {
        // Wraps the fixed point in a new target on each call, so a test can compare a flight's
        // destination with the target field.
        return QoA2BService::A2BTargetRef{std::make_shared<QoA2BService::NonAnimatedA2BTarget>(target)};
    }
    void TogglePowerUpIndication(bool shouldShow) override { iconShown = shouldShow; }

    std::vector<float> fills;
    // Starts as true, so hiding shows up as a change; a test of showing the icon has to set it to
    // false first.
    bool iconShown = true;
    glm::vec3 target{4.0f, -6.0f, 0.0f};
    quill::TaskScope scope;
};

// Reports whatever the test puts in state. The default is the one in which exploded groups count
// towards the bar.
class FakeState final : public IInGameStateProvider {
public:
    InGameStateType CurrentStateType() const override { return state; }
    InGameStateType state = InGameStateType::PLAYING;
};

/// A shooter whose queue flags the test sets; it records the power-up switches it is given.
class FakeShooter final : public IUserShooterManager {
public:
    bool IsDuringShooting() const override { return shooting; }
    bool IsDuringBubbleSwitching() const override { return switching; }
    bool IsDuringBubblesCreation() const override { return creating; }
    bool OnPower() const override { return onPower; }
    quill::Node* BubblesContainer() const override { return nullptr; }
    glm::vec3 ShootingDirection() const override { return {0.0f, 1.0f, 0.0f}; }
    // The enum's name is qualified because this method, having the same name, hides it inside the
    // class.
    quillmoor::PcType PcType() const override { return pc; }
    // Null stands for an empty barrel. Otherwise the pointer leads to the fake's single bubble,
    // which is mutable because a const method hands out non-const access to it.
    BubbleStateData* PreShotBubble() const override { return loaded ? &bubble : nullptr; }
    BubbleStateData* NextShotBubble() const override { return nullptr; }
    glm::vec2 PreShotBubblePosition() const override { return barrel; }
    glm::vec2 NextBubblePosition() const override { return {}; }
    // Stays false whatever the flags below say, so this fake cannot be used to test code that
    // waits for readiness here.
    bool IsReadyToShot() const override { return false; }
    void Init(quillmoor::PcType) override {}
    void HandleUserTouch(ShootingAreaTouchType) override {}
    // Keeps the false switches too, so tests can count the calls as well as look at the last one.
    // It does not change onPower.
    void SetIsPcOnPowerUp(bool shouldPowerUp) override { powerUps.push_back(shouldPowerUp); }
    void ToggleShouldAllowShooting(bool) override {}
    void ToggleShouldAllowBubbleSwitching(bool) override {}

    // The defaults describe a loaded, idle barrel. Changing one of the first four flags is enough
    // to keep a reward waiting.
    bool shooting = false;
    bool switching = false;
    bool creating = false;
    bool loaded = true;
    bool onPower = false;
    quillmoor::PcType pc = quillmoor::PcType::FIRE;
    glm::vec2 barrel{0.5f, -5.0f};
    mutable BubbleStateData bubble;
    std::vector<bool> powerUps;
};

class FakeAvatar final : public IPcAvatarManager {
public:
    glm::vec2 PcAvatarPosition() const override { return position; }
    void Init(quillmoor::PcType) override {}
    quill::TaskHandle<> PlayPowerUpAnimation(glm::vec2 powerUpBubblePosition) override {
        // Keeps the point the animation is aimed at, which the reward test compares with the
        // barrel.
        played.push_back(powerUpBubblePosition);
        return scope.Run(quill::CompletedTask());
    }
    // Differs from the shooter's barrel, so an effect with its start and end swapped would fail
    // the reward test.
    glm::vec2 position{3.0f, 7.0f};
    std::vector<glm::vec2> played;
    quill::TaskScope scope;
};

class FakeEffects final : public IPcPowerUpEffectsViewManager {
public:
    struct Flight {
        quillmoor::PcType pc;
        glm::vec2 from;
        glm::vec2 to;
    };
    void PlayPowerUpPsEffect(quillmoor::PcType pc, glm::vec2 start, glm::vec2 end) override {
        // Stores the start as from and the end as to. The call returns nothing, so there is no
        // handle for the reward to wait on.
        flights.push_back({pc, start, end});
    }
    std::vector<Flight> flights;
};

class FakeShooterAnimation final : public IShooterPowerUpAnimationManager {
public:
    quill::TaskHandle<> PlayPowerUpAnimation() override {
        ++played;
        return scope.Run(quill::CompletedTask());
    }
    int played = 0;
    quill::TaskScope scope;
};

// What the power-up lesson, which a full bar starts, needs besides the bar's own collaborators.

/// An overlay that draws nothing.
class SilentOverlay final : public ITutorialViewManager {
public:
    glm::vec2 HandPosition() const override { return {}; }
    // A coroutine that returns without awaiting anything, so a lesson that awaits the hand moves
    // straight on.
    quill::Task<> ShowHand(glm::vec2, bool) override { co_return; }
    void PlayHandMovementAnimation(glm::vec2, glm::vec2) override {}
    void PlayHandClickingAnimation() override {}
    void HideHand() override {}
    void ToggleDarkBg(bool) override {}
    void ShowHighlightAreas(std::vector<HighlightData>) override {}
    void HideAllHighlightArea() override {}
    void ShowTooltip(std::string, glm::vec2) override {}
    void HideTooltip() override {}
    void HideAll() override {}
};

/// A player nobody has signed in: sections are kept in memory only.
class UnsavedUserStates final : public IUserStateService {
public:
    // The class is bound by type and created by the container, hence the injector parameter, which
    // is not used.
    explicit UnsavedUserStates(quill::Injector&) {}
    std::optional<quill::CloudAccount> GetUser() const override { return std::nullopt; }
    const UserState* GetUserState() const override { return nullptr; }
    // True from the start, although there is no user and no state, so a caller that checks it need
    // not run InitAsync first.
    bool HasInitialized() const override { return true; }
    void SyncUserState(const UserStateSection&) override {}
    // An empty handle with no task behind it, unlike the completed tasks the view fakes return.
    quill::TaskHandle<> InitAsync() override { return {}; }
};

/// Analytics that go nowhere.
class UnsentAnalytics final : public IAnalyticsService {
public:
    explicit UnsentAnalytics(quill::Injector&) {}
    bool ShouldPrintFullAnalytic() const override { return false; }
    void SetShouldPrintFullAnalytic(bool) override {}
    void FillCommonProperties(AnalyticsEventBase&) override {}
    // Drops the event and its parameters without recording them, so tests cannot check analytics
    // through this class.
    void Send(const std::string&, AnalyticsParameterList) override {}
};

/// A shooter standing at the board's foot.
class FixedShooterPosition final : public IShooterPositionService {
public:
    void Init() override {}
    glm::vec2 ShooterPosition() const override { return {0.0f, -5.0f}; }
};

/// A finger that never taps.
class NoTaps final : public ITapDetectorUserInputUtil {
public:
    quill::Task<glm::vec2> WaitForTap(std::optional<glm::vec2>) override {
        // The condition stays false, so whoever awaits a tap remains suspended at that step. The
        // co_return below is not reached, but provides the value the signature promises.
        co_await quill::WaitUntil([] { return false; });
        co_return glm::vec2{};
    }
};

} // namespace quillmoor::testing
