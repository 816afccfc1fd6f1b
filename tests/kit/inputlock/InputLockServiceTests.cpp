/*
 * Checks when input locks switch tagged components on and off. The fixture binds the service in a
 * scene's container, and MakeLockable puts a counting component on a new node of that scene. The
 * tests take locks from the service, hand them back, and compare the component's state with its
 * switch counts and the logged messages. A component stays locked while at least one held lock
 * names one of its tags.
 */
#include "core/InputLockService.h"
#include "engine/tasks/Waits.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

/// Counts its switches, so a test sees each lock and unlock exactly once.
class CountingLockable final : public QoInputLockService::BaseInputLockable<InputLockTag> {
public:
    // Tags is filled after the base constructor has run, so whether a new component starts locked
    // can only be decided from its tags after construction.
    CountingLockable(quill::Node& node, quill::Injector& in, std::vector<InputLockTag> tags)
        : BaseInputLockable(node, in) {
        Tags = std::move(tags);
    }
    int locks = 0;
    int unlocks = 0;

protected:
    void LockInternal() override { ++locks; }
    void UnlockInternal() override { ++unlocks; }
};

class InputLockServiceTest : public ::testing::Test, protected quill::testkit::WorldFixture {
protected:
    InputLockServiceTest() {
        engineContainer.BindInstance(log);
        engineContainer.BindInstance(ids);
        engineContainer.BuildAndInitialize();
        // The engine container is built before the scene is made, and the service is resolved only
        // once the scene's own container is built.
        scene = &world->CreateScene("Master", nullptr);
        scene->GetContainer().Bind<InputLockService, IInputLockService, IInputLockServiceSubscription>();
        scene->GetContainer().BuildAndInitialize();
        service = &scene->GetContainer().Resolve<IInputLockService>();
        log.OnLogReceived.connect(
            [this](quill::LogLevel, const std::string& text) { messages.push_back(text); });
    }

    CountingLockable& MakeLockable(std::vector<InputLockTag> tags) {
        quill::Node& node = world->CreateNode("Lockable", nullptr, scene);
        return node.AddComponent<CountingLockable>(scene->GetContainer(), std::move(tags));
    }

    // ids is built from random, so random has to be declared first.
    quill::Random random{7};
    quill::IdSource ids{random};
    quill::Scene* scene = nullptr;
    IInputLockService* service = nullptr;
    std::vector<std::string> messages;
};

TEST_F(InputLockServiceTest, ALockableIsSwitchedOnceHoweverManyLocksHoldItsTags) {
    CountingLockable& shooter = MakeLockable({InputLockTag::SHOOTER});
    const auto first = service->LockInput({InputLockTag::SHOOTER});
    const auto second = service->LockInput({InputLockTag::SHOOTER, InputLockTag::UPPER_BAR});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Guid.size(), 36u);
    EXPECT_EQ(second->ToString(), "SHOOTER,UPPER_BAR");
    // The second lock still names SHOOTER, so this release must not switch the component; only the
    // last release does, which leaves both counters at 1.
    service->UnlockInput(first);
    EXPECT_TRUE(shooter.IsLocked());
    service->UnlockInput(second);
    EXPECT_FALSE(shooter.IsLocked());
    EXPECT_EQ(shooter.locks, 1);
    EXPECT_EQ(shooter.unlocks, 1);
}

TEST_F(InputLockServiceTest, LockAllExceptLeavesTheGivenTagsFreeAndAnyHeldTagLocks) {
    CountingLockable& popups = MakeLockable({InputLockTag::POPUPS});
    CountingLockable& mixed = MakeLockable({InputLockTag::POPUPS, InputLockTag::UPPER_BAR});
    CountingLockable& none = MakeLockable({});
    const InputLock held = service->LockAllExcept({InputLockTag::POPUPS});
    EXPECT_FALSE(popups.IsLocked());
    // One held tag is enough: POPUPS is free, but UPPER_BAR is locked.
    EXPECT_TRUE(mixed.IsLocked());
    // A component without tags stays free even though the tag NONE is itself held.
    EXPECT_FALSE(none.IsLocked());
    EXPECT_TRUE(service->IsTagLocked(InputLockTag::NONE));
    service->UnlockInput(held);
    const InputLock all = service->LockAllInputs();
    EXPECT_EQ(all.InputLockTags.size(), 8u);
    EXPECT_EQ(all.InputLockTags.front(), InputLockTag::NONE);
    EXPECT_TRUE(popups.IsLocked());
}

TEST_F(InputLockServiceTest, RefusalsAndDoubleReleasesChangeNothing) {
    CountingLockable& shooter = MakeLockable({InputLockTag::SHOOTER});
    // A tag repeated within one request refuses the whole request, so SHOOTER is not left half
    // locked.
    EXPECT_FALSE(service->LockInput({InputLockTag::SHOOTER, InputLockTag::SHOOTER}));
    EXPECT_FALSE(shooter.IsLocked());
    EXPECT_FALSE(service->IsTagLocked(InputLockTag::SHOOTER));
    EXPECT_NE(messages.back().find("is already locked"), std::string::npos);

    const auto held = service->LockInput({InputLockTag::SHOOTER});
    service->UnlockInput(held);
    service->UnlockInput(held);
    EXPECT_EQ(messages.back(), "You are trying to unlock SHOOTER but no such inputLock exists");
    EXPECT_EQ(shooter.unlocks, 1);
    // A refused LockInput yields an empty optional, so callers may hand one back; the call only
    // has to return normally.
    service->UnlockInput(std::nullopt);
}

TEST_F(InputLockServiceTest, ALockableMadeWhileItsTagIsHeldStartsLockedAndLeavesWhenDestroyed) {
    const auto held = service->LockInput({InputLockTag::LEVELS_MAP});
    CountingLockable& map = MakeLockable({InputLockTag::LEVELS_MAP});
    EXPECT_TRUE(map.IsLocked());
    // No frame runs between the destruction and the release, so the component must leave the
    // service without waiting for one.
    world->Destroy(map.GetNode());
    service->UnlockInput(held);
    EXPECT_EQ(map.unlocks, 0) << "a destroyed lockable is no longer switched";
    EXPECT_FALSE(MakeLockable({InputLockTag::LEVELS_MAP}).IsLocked());
}

TEST_F(InputLockServiceTest, AScopedLockGoesBackWhenItsTaskIsCancelled) {
    CountingLockable& shooter = MakeLockable({InputLockTag::SHOOTER});
    auto sequence = [](IInputLockService* locks) -> quill::Task<> {
        // The service arrives as a parameter, which the coroutine frame keeps; a capture would
        // live only as long as the lambda object.
        const ScopedInputLock lock{*locks, locks->LockAllInputs()};
        co_await quill::DelaySeconds(10);
    };
    quill::TaskScope scope;
    scope.Run(sequence(service));
    EXPECT_TRUE(shooter.IsLocked());
    scope.Cancel();
    // One frame passes before the check, so the lock need not go back inside Cancel itself.
    Frame();
    EXPECT_FALSE(shooter.IsLocked());
}

} // namespace
} // namespace quillmoor
