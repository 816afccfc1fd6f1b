/*
 * Checks that taking and releasing input locks by tag switches the right UI and pointer components
 * off and on again. The scene's installer binds the lock service, and the lockers in the scene,
 * each with its own tags, react to it. A test takes a lock, keeps the handle it gets back, looks
 * at the components and hands the handle in again to release the lock. One test goes through real
 * pointer events, and the others read the components' flags right after the call.
 */
#include "QoServices/KitComponents.h"
#include "core/InputLockService.h"
#include "core/InputLockables.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerArea.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

// The canvas covers the 1080 × 1920 screen one unit to a pixel; its centre is here.
constexpr glm::vec2 CENTRE{540.0f, 960.0f};

class InputLockablesTest : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    InputLockablesTest() {
        WriteContent("scenes/Locks.json", R"({"installers": ["Locks"], "nodes": [
            {"name": "Camera", "components": [{"type": "Camera"}]},
            {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "camera": "Camera"}],
             "children": [
                {"name": "Play", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]},
                    {"type": "Image"}, {"type": "Button"}, {"type": "ButtonInputLocker", "tags": ["SHOOTER"]},
                    {"type": "EventTrigger"}, {"type": "EventTriggerInputLockable", "tags": ["UPPER_BAR"]}]},
                {"name": "Panel", "components": [{"type": "RectTransform", "anchoredPosition": [0, 600]},
                    {"type": "UiContainerInputLocker", "tags": ["POPUPS"]}], "children": [
                    {"name": "Back", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                    {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Label"}]},
                    {"name": "Hidden", "active": false, "components": [{"type": "RectTransform"},
                        {"type": "Image"}]}]}]},
            {"name": "Board", "components": [{"type": "PointerArea"},
                {"type": "CollidersContainerInputLocker", "tags": ["SHOOTER"]}], "children": [
                {"name": "Cell", "active": false, "components": [{"type": "PointerArea"}]}]},
            {"name": "Shooter", "components": [{"type": "PointerArea"},
                {"type": "ColliderInputLocker", "tags": ["SHOOTER", "POPUPS"]}]}]})");
        Start();
        RegisterKitComponents(engine->GetWorld().Components());
        // The scene lists this installer by name, so it has to be registered before LoadScene. It
        // binds one lock service under two interfaces: the tests use the first to take locks.
        engine->GetWorld().RegisterInstaller("Locks", [](quill::Container& container, quill::Scene&) {
            container.Bind<InputLockService, IInputLockService, IInputLockServiceSubscription>();
        });
        scene = &engine->GetWorld().LoadScene("Locks");
        locks = &scene->GetContainer().Resolve<IInputLockService>();
    }

    // The path must exist and its node must carry a T, or a class derived from it, because the
    // pointer is dereferenced.
    template <class T>
    T& Get(std::string_view path) {
        quill::Node* node = scene->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->GetComponent<T>();
    }

    // Press and release go in separate frames, so each call is a complete tap by the time it
    // returns. The centre of the screen lies on the Play button.
    void Tap(glm::vec2 screen) {
        Pointer(quill::InputEventType::PointerDown, screen);
        Frame();
        Pointer(quill::InputEventType::PointerUp, screen);
        Frame();
    }

    quill::Scene* scene = nullptr;
    IInputLockService* locks = nullptr;
};

TEST_F(InputLockablesTest, ALockedButtonTakesNoClickThroughTheEventSystem) {
    int clicks = 0;
    Get<quill::Button>("Canvas/Play").OnClick.connect([&] { ++clicks; });
    // A first tap without a lock proves that the position hits the button. Otherwise the missing
    // click below would prove nothing.
    Tap(CENTRE);
    ASSERT_EQ(clicks, 1);

    const auto held = locks->LockInput({InputLockTag::SHOOTER});
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Get<ButtonInputLocker>("Canvas/Play").IsLocked());
    locks->UnlockInput(held);
    Tap(CENTRE);
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputLockablesTest, AUiContainerSwitchesOnlyTheGraphicsThatWereRaycastTargetsWhenItWasMade) {
    // Back and Hidden carry an Image and Title a Label. Asking for their common base class finds
    // either kind.
    quill::Graphic& back = Get<quill::Graphic>("Canvas/Panel/Back");
    quill::Graphic& title = Get<quill::Graphic>("Canvas/Panel/Title");
    quill::Graphic& hidden = Get<quill::Graphic>("Canvas/Panel/Hidden");
    title.SetRaycastTarget(true); // after creation: the locker does not own it

    // Everything but SHOOTER is locked, which includes POPUPS, the tag of the panel's locker.
    const InputLock all = locks->LockAllExcept({InputLockTag::SHOOTER});
    EXPECT_FALSE(back.IsRaycastTarget());
    EXPECT_FALSE(hidden.IsRaycastTarget()) << "inactive children are included";
    EXPECT_TRUE(title.IsRaycastTarget());

    // Switched off while the lock is held, so that the release would show up if it turned on more
    // than the locker had turned off.
    title.SetRaycastTarget(false);
    locks->UnlockInput(all);
    EXPECT_TRUE(back.IsRaycastTarget());
    EXPECT_TRUE(hidden.IsRaycastTarget());
    EXPECT_FALSE(title.IsRaycastTarget());
}

TEST_F(InputLockablesTest, SingleLockablesSwitchTheComponentOnTheirObject) {
    // Play carries two lockables with different tags: UPPER_BAR for the event trigger and SHOOTER
    // for the button. Locking the first must leave the second alone, even though they share a
    // node.
    const auto upper = locks->LockInput({InputLockTag::UPPER_BAR});
    EXPECT_FALSE(Get<quill::EventTrigger>("Canvas/Play").IsEnabled());
    EXPECT_TRUE(Get<quill::Button>("Canvas/Play").IsEnabled());
    locks->UnlockInput(upper);
    EXPECT_TRUE(Get<quill::EventTrigger>("Canvas/Play").IsEnabled());

    // Shooter's locker has the tags SHOOTER and POPUPS, and only the second is locked here.
    quill::PointerArea& shooter = Get<quill::PointerArea>("Shooter");
    const auto popups = locks->LockInput({InputLockTag::POPUPS});
    EXPECT_FALSE(shooter.IsEnabled()) << "any of its tags locks it";
    locks->UnlockInput(popups);
    EXPECT_TRUE(shooter.IsEnabled());
}

TEST_F(InputLockablesTest, ACollidersContainerSwitchesTheAreasBelowItThatWereOnWhenItWasMade) {
    quill::PointerArea& board = Get<quill::PointerArea>("Board");
    quill::PointerArea& cell = Get<quill::PointerArea>("Board/Cell");
    const auto held = locks->LockInput({InputLockTag::SHOOTER});
    // The container's own node counts too: Board's area is switched along with the one on its
    // child.
    EXPECT_FALSE(board.IsEnabled());
    EXPECT_FALSE(cell.IsEnabled()) << "inactive children are included";
    locks->UnlockInput(held);
    EXPECT_TRUE(board.IsEnabled());
    // IsEnabled is the component's own switch, so it reads true although the Cell node is
    // inactive.
    EXPECT_TRUE(cell.IsEnabled());

    // An area that was off when the container was made stays off, whatever the locks do.
    quill::Node& group = engine->GetWorld().CreateNode("Group", nullptr, scene);
    quill::PointerArea& on = engine->GetWorld().CreateNode("On", &group).AddComponent<quill::PointerArea>();
    quill::PointerArea& off = engine->GetWorld().CreateNode("Off", &group).AddComponent<quill::PointerArea>();
    // The order matters: the area has to be off before the locker is added, because the locker
    // settles which areas it owns when it is made.
    off.SetEnabled(false);
    // The locker is given the scene's container to find the lock service in. Its tags are filled
    // in after construction and before the next lock is taken, which is early enough for that lock
    // to reach it.
    group.AddComponent<CollidersContainerInputLocker>(scene->GetContainer()).Tags = {InputLockTag::SHOOTER};
    const auto again = locks->LockInput({InputLockTag::SHOOTER});
    EXPECT_FALSE(on.IsEnabled());
    locks->UnlockInput(again);
    EXPECT_TRUE(on.IsEnabled());
    EXPECT_FALSE(off.IsEnabled()) << "unlocking does not switch on what the container never owned";
}

} // namespace
} // namespace quillmoor
