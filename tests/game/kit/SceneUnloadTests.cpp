/*
 * Builds a small master scene with the flight, popup and input lock services, loads a level scene
 * on top of it, and unloads the level while its one object is still busy. That object's Start()
 * takes a lock in a coroutine, starts two tweens, sends a flight to itself and opens a popup, so
 * each service in the master scene holds something that belongs to the level. The popup view takes
 * further locks through the same lock service. After the unload, the test reads the services' own
 * counters, which must show no locks, tweens or waits left behind.
 */
#include "QoServices/KitComponents.h"
#include "QoServices/QoA2BService/A2BService.h"
#include "QoServices/QoPopupsService/PopupViewBase.h"
#include "QoServices/QoPopupsService/PopupsService.h"
#include "core/InputLockService.h"
#include "engine/tasks/Waits.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

using namespace QoPopupsService;
using namespace QoA2BService;

enum class LevelPopup { None = 0, PausePopup = 1 };
BOOST_DESCRIBE_ENUM(LevelPopup, None, PausePopup)

struct PauseData final : IPopupData<LevelPopup> {
    LevelPopup PopupType() const override { return LevelPopup::PausePopup; }
};
/// The level scene's listener: it goes with that scene.
class PauseListener final : public PopupListener<LevelPopup, PauseData> {
public:
    explicit PauseListener(quill::Injector&) {}
    LevelPopup PopupType() const override { return LevelPopup::PausePopup; }
};

// Each kind of lock has its own optional, so releasing the total lock leaves the except-popups
// lock in place, and the other way round.
class PauseView final : public PopupViewTypedBase<LevelPopup, PauseData, PauseListener> {
public:
    PauseView(quill::Node& node, quill::Injector& in) : PopupViewTypedBase(node), _locks(in) {}
    LevelPopup PopupType() const override { return LevelPopup::PausePopup; }

protected:
    void InitializeView() override {}
    void RegisterListenerMethods() override {}
    void UnregisterListenerMethods() override {}
    void LockTotalUserInput() override { _total = _locks->LockAllInputs(); }
    // The exchange empties the member as it hands the lock over, so a second unlock passes nullopt
    // and cannot give back the same lock twice.
    void UnLockTotalUserInput() override { _locks->UnlockInput(std::exchange(_total, std::nullopt)); }
    void LockUserInputExceptOfPopup() override {
        _exceptPopups = _locks->LockAllExcept({InputLockTag::POPUPS});
    }
    void UnLockUserInputExceptOfPopup() override {
        _locks->UnlockInput(std::exchange(_exceptPopups, std::nullopt));
    }

private:
    quill::Injected<IInputLockService> _locks;
    std::optional<InputLock> _total;
    std::optional<InputLock> _exceptPopups;
};

/// A level object that, when it starts, runs a long locked sequence, tweens itself, and sends a flight
/// to a target of its own scene.
class BusyLevelObject final : public quill::Component, public IA2BTarget {
public:
    BusyLevelObject(quill::Node& node, quill::Injector& in)
        : Component(node), _locks(in), _tweens(in), _a2b(in), _popups(in), _listener(in) {}

    glm::vec3 TargetPosition() const override { return GetNode().WorldPosition(); }
    void PlayPostA2BAnimation() override { GetNode().SetLocalScale(glm::vec3{1.2f}); }

protected:
    void Start() override {
        // The coroutine belongs to this component's scope rather than to the lock service, so its
        // life is tied to the level object and not to the master scene.
        Scope().Run(LockedSequence(_locks.Get()));
        _tweens->MoveTo(quill::NodeRef{GetNode()}, glm::vec3{4.0f, 4.0f, 0.0f}, 3.0f);
        // The lambda keeps the node's bare address, so it must not run once the node has gone. The
        // guard passed as the last argument names that same node.
        _tweens->FloatTo([node = &GetNode()](float r) { node->SetLocalRotation(r); }, 0.0f, 90.0f, 3.0f,
                         quill::Ease::Linear, quill::TweenGuard{quill::NodeRef{GetNode()}});
        // The object is its own target, so the unload removes the target while the flight service,
        // which lives in the master scene, carries on.
        _flight = _a2b->PlayAsync(A2BData{A2BTargetRef{*this}, {0.0f, -5.0f}, 4, {1.0f, 1.0f}});
        // A second coroutine waits on the flight from the level's scope. This is the waiter that
        // must not be left stranded when the scene goes, and it needs _flight to be set first.
        Scope().Run(AwaitFlight(_flight));
        (void)_popups->OpenPopup(std::make_shared<PauseData>(), *_listener);
    }

private:
    static quill::Task<> LockedSequence(IInputLockService* locks) {
        // The lock lives in the coroutine's frame, so it is released when that frame is destroyed,
        // even if the wait below never finishes.
        const ScopedInputLock lock{*locks, locks->LockAllExcept({InputLockTag::POPUPS})};
        // Thirty seconds is far longer than the 15 frames and 2 seconds the test runs, so the lock
        // cannot come free by the wait simply running out.
        co_await quill::DelaySeconds(30);
    }
    // Static, with the handle taken by value, so the frame holds its own copy and does not reach
    // back into the component.
    static quill::Task<> AwaitFlight(quill::TaskHandle<> flight) { co_await flight; }

    quill::Injected<IInputLockService> _locks;
    quill::Injected<quill::TweenRunner> _tweens;
    quill::Injected<IA2BService> _a2b;
    quill::Injected<IPopupsService<LevelPopup>> _popups;
    quill::Injected<PauseListener> _listener;
    quill::TaskHandle<> _flight;
};

class SceneUnloadTest : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    // The steps depend on one another: Start() must come before engine is used, and component
    // types and installers must be registered before LoadScene, because the scene files refer to
    // them by name.
    SceneUnloadTest() {
        WriteContent(
            "clips/OpenPopupAnimation.json",
            R"({"length": 0.3, "curves": [{"path": "", "property": "scale", "keys": [{"time": 0, "value": 0.5}, {"time": 0.3, "value": 1}]}]})");
        WriteContent(
            "clips/ClosePopupAnimation.json",
            R"({"length": 0.3, "curves": [{"path": "", "property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.3, "value": 0.5}]}]})");
        WriteContent("templates/PausePopup.json", R"({"name": "PausePopup", "components": [
            {"type": "ClipAnimation", "clips": ["OpenPopupAnimation", "ClosePopupAnimation"]}, {"type": "PauseView"}]})");
        WriteContent("templates/Particle.json",
                     R"({"name": "Particle", "components": [{"type": "A2BParticleView"}]})");
        WriteContent("scenes/MasterScene.json", R"({"installers": ["Master"], "nodes": [
            {"name": "A2B", "components": [{"type": "A2BService", "bind": true, "particleInstance": "Particle"}]},
            {"name": "Popups"}]})");
        // The parent container lets the level object resolve the lock, flight and popup services
        // bound in the master scene, while its own bindings stay in the level.
        WriteContent("scenes/InGameScene.json",
                     R"({"container": {"parent": "MasterScene"}, "installers": ["InGame"],
            "nodes": [{"name": "Busy", "components": [{"type": "BusyLevelObject"}]}]})");
        Start();
        RegisterKitComponents(engine->GetWorld().Components());
        engine->GetWorld().Components().Register<PauseView>("PauseView");
        engine->GetWorld().Components().Register<BusyLevelObject>("BusyLevelObject");
        engine->GetWorld().RegisterInstaller("Master", [](quill::Container& container, quill::Scene&) {
            // The concrete class is bound beside its interfaces because the test resolves
            // InputLockService itself to read HeldLockCount.
            container.Bind<InputLockService, IInputLockService, IInputLockServiceSubscription>();
            container.Bind<PopupsService<LevelPopup>, IPopupsService<LevelPopup>>();
        });
        // The listener is bound in the level's container, so it disappears on unload while the
        // popup service that was given it stays.
        engine->GetWorld().RegisterInstaller(
            "InGame", [](quill::Container& container, quill::Scene&) { container.Bind<PauseListener>(); });
        master = &engine->GetWorld().LoadScene("MasterScene");
        PopupServiceSetupData setup{PopupViewAssetsSourceType::ResourcesFolder, ""};
        // Popups get a node of the master scene as their container, so the popup's view is not
        // simply destroyed along with the level's nodes.
        setup.PopupContainer = master->Find("Popups");
        master->GetContainer().Resolve<IPopupsService<LevelPopup>>().Initialize(setup);
    }

    quill::Scene* master = nullptr;
};

TEST_F(SceneUnloadTest, UnloadingASceneMidWorkLeavesNoLockHeldAndNoWaiterStranded) {
    // All three references come from the master scene, so they can still be read after the level
    // is unloaded.
    const auto& locks = master->GetContainer().Resolve<InputLockService>();
    const auto& popups = master->GetContainer().Resolve<IPopupsService<LevelPopup>>();
    const auto& a2b = *master->Find("A2B")->GetComponent<A2BService>();
    quill::Scene& level = engine->GetWorld().LoadScene("InGameScene");
    Frames(15); // the flight, the tweens and the popup's open are all under way
    ASSERT_TRUE(popups.IsPopupOpened(LevelPopup::PausePopup));
    ASSERT_GT(engine->GetTweens().ActiveCount(), 0u);
    // The sequence's lock alone would give a count of 1, so a count above 1 shows that something
    // else, such as the popup, holds a lock too.
    ASSERT_GT(locks.HeldLockCount(), 1u);

    engine->GetWorld().UnloadScene(level);
    // The popup and the flight get time to finish here, since their services outlive the level.
    RunFor(quill::Milliseconds{2000});

    EXPECT_FALSE(popups.IsAnyPopupOpen()) << "a popup whose listener went closes with it";
    EXPECT_EQ(locks.HeldLockCount(), 0u);
    EXPECT_EQ(engine->GetTweens().ActiveCount(), 0u);
    EXPECT_EQ(engine->GetScheduler().PendingWaitCount(), 0u);
    // The flight was asked for with a 4, and the same number must be back in the pool: losing the
    // target must not lose a particle.
    EXPECT_EQ(a2b.PooledCount(), 4u) << "the flight finished in the service's scope, without its target";
    EXPECT_EQ(log.ErrorCount(), 0);
}

} // namespace
} // namespace quillmoor
