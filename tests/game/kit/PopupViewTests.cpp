/*
 * Opens and closes a popup through the popups service, with a view, a listener and data made for
 * the test, and checks which input locks are held at each stage. The service creates the view from
 * its template and calls its hooks; the view's lock hooks take and release locks on the scene's
 * lock service, where the tests see them by tag. Opening and closing take as long as their clips,
 * so the tests run frames until the returned tasks are done. Errors are gathered from the log and
 * compared by text.
 */
#include "QoServices/QoPopupsService/PopupViewBase.h"
#include "QoServices/QoPopupsService/PopupsService.h"
#include "core/InputLockService.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

using namespace QoPopupsService;

// The description below makes the enumerators' names available at run time. GiftPopup is also the
// name of the template and of the node that View looks for, so the three have to stay the same.
enum class KitPopup { None = 0, GiftPopup = 1 };
BOOST_DESCRIBE_ENUM(KitPopup, None, GiftPopup)

struct GiftPopupData final : IPopupData<KitPopup> {
    KitPopup PopupType() const override { return KitPopup::GiftPopup; }
    int coins = 40;
};
// Reports the same popup type as GiftPopupData but is another class, so it leads to the same view
// and then fails to match the data type that view expects.
struct OtherData final : IPopupData<KitPopup> {
    KitPopup PopupType() const override { return KitPopup::GiftPopup; }
};
class GiftPopupListener final : public PopupListener<KitPopup, GiftPopupData> {
public:
    KitPopup PopupType() const override { return KitPopup::GiftPopup; }
    int claims = 0;
};

/// A view whose lock hooks use the input lock service, as the game's views do.
class GiftPopupView final : public PopupViewTypedBase<KitPopup, GiftPopupData, GiftPopupListener> {
public:
    GiftPopupView(quill::Node& node, quill::Injector& in) : PopupViewTypedBase(node), _locks(in) {}
    KitPopup PopupType() const override { return KitPopup::GiftPopup; }
    // Goes up on registering and down on unregistering, so 0 means that the two are in balance or
    // that neither has run.
    int registered = 0;
    // Stays at -1 until InitializeView has run, a value that no data in these tests uses.
    int shownCoins = -1;

protected:
    void InitializeView() override { shownCoins = PopupData()->coins; }
    void RegisterListenerMethods() override { ++registered; }
    void UnregisterListenerMethods() override { --registered; }
    void LockTotalUserInput() override { _total = _locks->LockAllInputs(); }
    // The exchange empties the member as it hands the lock over, so the same handle is never
    // released twice.
    void UnLockTotalUserInput() override { _locks->UnlockInput(std::exchange(_total, std::nullopt)); }
    void LockUserInputExceptOfPopup() override {
        // Leaves the POPUPS tag free, so that the popup itself can still be used while the rest is
        // locked.
        _exceptPopups = _locks->LockAllExcept({InputLockTag::POPUPS});
    }
    void UnLockUserInputExceptOfPopup() override {
        _locks->UnlockInput(std::exchange(_exceptPopups, std::nullopt));
    }

private:
    quill::Injected<IInputLockService> _locks;
    // The two locks have separate handles because the total one is released after the opening
    // animation while the other stays until the popup has closed.
    std::optional<InputLock> _total;
    std::optional<InputLock> _exceptPopups;
};

class PopupViewTest : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    // The view type and the installer are registered before the scene is loaded, and the service
    // is initialized with its container node before any popup is opened.
    PopupViewTest() {
        WriteContent(
            "clips/OpenPopupAnimation.json",
            R"({"length": 0.5, "curves": [{"path": "", "property": "scale", "keys": [{"time": 0, "value": 0.6, "ease": "OutBack"}, {"time": 0.5, "value": 1}]}]})");
        WriteContent(
            "clips/ClosePopupAnimation.json",
            R"({"length": 0.2, "curves": [{"path": "", "property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.2, "value": 0.6}]}]})");
        WriteContent("templates/GiftPopup.json", R"({"name": "GiftPopup", "components": [
            {"type": "ClipAnimation", "clips": ["OpenPopupAnimation", "ClosePopupAnimation"]},
            {"type": "GiftPopupView"}]})");
        WriteContent("scenes/MasterScene.json",
                     R"({"installers": ["Master"], "nodes": [{"name": "Popups"}]})");
        Start();
        engine->GetWorld().Components().Register<GiftPopupView>("GiftPopupView");
        engine->GetWorld().RegisterInstaller("Master", [](quill::Container& container, quill::Scene&) {
            container.Bind<InputLockService, IInputLockService, IInputLockServiceSubscription>();
            container.Bind<PopupsService<KitPopup>, IPopupsService<KitPopup>>();
        });
        master = &engine->GetWorld().LoadScene("MasterScene");
        popups = &master->GetContainer().Resolve<IPopupsService<KitPopup>>();
        locks = &master->GetContainer().Resolve<IInputLockService>();
        PopupServiceSetupData setup{PopupViewAssetsSourceType::ResourcesFolder, ""};
        setup.PopupContainer = master->Find("Popups");
        popups->Initialize(setup);
        // Connected at the end of the setup, so the list holds errors from the test itself and
        // none from loading.
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            if (level == quill::LogLevel::Error) {
                errors.push_back(text);
            }
        });
    }

    // Looks the view up afresh on every call and gives null when no popup is open. Tests should
    // not keep the pointer across a close, because the node goes away with it.
    GiftPopupView* View() const {
        quill::Node* node = master->Find("Popups/GiftPopup");
        return node != nullptr ? node->GetComponent<GiftPopupView>() : nullptr;
    }

    quill::Scene* master = nullptr;
    IPopupsService<KitPopup>* popups = nullptr;
    IInputLockService* locks = nullptr;
    GiftPopupListener listener;
    std::vector<std::string> errors;
};

TEST_F(PopupViewTest, OpenAndCloseHoldTheLocksTheirAnimationsNeed) {
    auto opened = popups->OpenPopup(std::make_shared<GiftPopupData>(), listener);
    // The view exists as soon as OpenPopup returns, before any frame has run. The assertion guards
    // the lines below, which dereference it.
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->shownCoins, 40);
    EXPECT_EQ(listener.PopupData->coins, 40);
    EXPECT_TRUE(locks->IsTagLocked(InputLockTag::POPUPS)) << "everything is locked while it opens";
    RunFor(quill::Milliseconds{500});
    EXPECT_FALSE(opened.IsDone()) << "three frames after the clip's length";
    Frames(3);
    EXPECT_TRUE(opened.IsDone());
    // The total lock is gone, but the one that spares POPUPS is still held, which is why SHOOTER
    // stays locked while the popup is open.
    EXPECT_FALSE(locks->IsTagLocked(InputLockTag::POPUPS));
    EXPECT_TRUE(locks->IsTagLocked(InputLockTag::SHOOTER));
    // OutBack overshoots its end value before it settles, so the scale is checked once the clip
    // has finished.
    EXPECT_NEAR(View()->GetNode().LocalScale().x, 1.0f, 1e-5f);

    auto closed = popups->ClosePopup(KitPopup::GiftPopup);
    EXPECT_TRUE(locks->IsTagLocked(InputLockTag::POPUPS));
    // Long enough for the 200 ms closing clip and a few frames more.
    RunFor(quill::Milliseconds{250});
    EXPECT_TRUE(closed.IsDone());
    EXPECT_EQ(View(), nullptr);
    EXPECT_FALSE(locks->IsTagLocked(InputLockTag::SHOOTER));
    EXPECT_FALSE(locks->IsTagLocked(InputLockTag::NONE));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PopupViewTest, DataOfAnotherTypeIsLoggedAndThePopupStillOpensAndCloses) {
    auto opened = popups->OpenPopup(std::make_shared<OtherData>(), listener);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("popupData type: GiftPopup is different from"), std::string::npos) << errors[0];
    // With the wrong data the view neither registers its listener methods nor runs InitializeView,
    // so both fields keep their starting values.
    EXPECT_EQ(View()->registered, 0);
    EXPECT_EQ(View()->shownCoins, -1);
    // Covers the 500 ms opening clip and the three frames after it, since the animation plays even
    // without usable data.
    RunFor(quill::Milliseconds{600});
    EXPECT_TRUE(opened.IsDone());
    auto closed = popups->ClosePopup(KitPopup::GiftPopup);
    RunFor(quill::Milliseconds{300});
    EXPECT_TRUE(closed.IsDone());
    EXPECT_FALSE(popups->IsAnyPopupOpen());
}

TEST_F(PopupViewTest, PlayAsyncWithoutTheClipFinishesAtOnceAfterItsError) {
    // No popup has been opened in this test, so View gives null and the pointer stays null. The
    // player below is a plain node without any clips.
    auto* animation = View() == nullptr ? nullptr : View()->GetNode().GetComponent<quill::ClipAnimation>();
    EXPECT_EQ(animation, nullptr);
    quill::Node& node = engine->GetWorld().CreateNode("Player", nullptr, master);
    auto& player = node.AddComponent<quill::ClipAnimation>();
    quill::TaskScope scope;
    auto missing = scope.Run(QoCore::AnimationsAsyncUtils::PlayAsync(player, "Nothing"));
    // Done without a single frame: a missing clip ends the task at once, so a caller that awaits
    // it is not left hanging.
    EXPECT_TRUE(missing.IsDone());
    EXPECT_EQ(errors.back(), "cannot play animation async. clip: Nothing is null");
    // The empty braces pass no component at all, which has its own message and ends just as
    // quickly.
    auto noComponent = scope.Run(QoCore::AnimationsAsyncUtils::PlayAsync({}, "Nothing"));
    EXPECT_TRUE(noComponent.IsDone());
    EXPECT_EQ(errors.back(), "cannot play animation async. animation component is missing");
}

} // namespace
} // namespace quillmoor
