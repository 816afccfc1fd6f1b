/*
 * Drives the popup service through opening, closing and failing, and reads the result from one
 * shared trace. The view and the event handlers append to that trace, so a single comparison
 * proves the order of events, animations and view removal. The fixture writes JSON templates,
 * binds the service in a scene and gives it a root node under which the views appear. Time moves
 * only through Run, which makes the 100 ms animations repeatable.
 */
#include "QoServices/QoPopupsService/PopupsService.h"
#include "engine/tasks/Waits.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace QoPopupsService;

// The enumerator names matter as much as the values: a view template is looked up by the name of
// its type, so GiftPopup needs a GiftPopup.json. The description below has to list each enumerator
// for its name to be found.
enum class TestPopup { None = 0, GiftPopup = 1, StorePopup = 2, BrokenPopup = 3 };
BOOST_DESCRIBE_ENUM(TestPopup, None, GiftPopup, StorePopup, BrokenPopup)

struct GiftData final : IPopupData<TestPopup> {
    TestPopup PopupType() const override { return TestPopup::GiftPopup; }
};
struct StoreData final : IPopupData<TestPopup> {
    TestPopup PopupType() const override { return TestPopup::StorePopup; }
};
struct BrokenData final : IPopupData<TestPopup> {
    TestPopup PopupType() const override { return TestPopup::BrokenPopup; }
};
// It reports GiftPopup but is also passed along with StoreData, and that popup opens, so the
// service does not insist that the two types match.
class Listener final : public IPopupListener<TestPopup> {
public:
    TestPopup PopupType() const override { return TestPopup::GiftPopup; }
};

using Trace = std::vector<std::string>;

/// A view whose open and close each take 100 ms and are traced.
class TracingView final : public quill::Component, public IPopupView<TestPopup> {
public:
    // The trace is injected from the container, where the fixture has bound its own, because views
    // are made from templates and the tests never construct one.
    TracingView(quill::Node& node, quill::Injector& in) : Component(node), _trace(in) {}
    void Initialize(std::shared_ptr<IPopupData<TestPopup>>, IPopupListener<TestPopup>&) override {
        _trace->push_back("initialize");
    }
    quill::Task<> AnimateOpen(bool) override {
        _trace->push_back("open-start");
        co_await quill::Delay(quill::Milliseconds{100});
        _trace->push_back("open-end");
    }
    quill::Task<> AnimateClose(bool) override {
        _trace->push_back("close-start");
        co_await quill::Delay(quill::Milliseconds{100});
        _trace->push_back("close-end");
    }

private:
    quill::Injected<Trace> _trace;
};

class PopupsServiceTest : public ::testing::Test, protected quill::testkit::WorldFixture {
protected:
    PopupsServiceTest() {
        engineContainer.BindInstance(log);
        engineContainer.BindInstance(*world);
        engineContainer.BindInstance(trace);
        engineContainer.BuildAndInitialize();
        // The name has to be registered before a template that mentions it is turned into nodes.
        world->Components().Register<TracingView>("TracingView");
        WriteContent("templates/GiftPopup.json",
                     R"({"name": "Gift", "components": [{"type": "TracingView"}]})");
        // This template sits one folder deeper than the others, so that the folder setting can be
        // told apart from the type name.
        WriteContent("templates/Popups/StorePopup.json",
                     R"({"name": "Store", "components": [{"type": "TracingView"}]})");
        // The template exists but carries no view component, which makes opening fail after the
        // file has been found.
        WriteContent("templates/BrokenPopup.json", R"({"name": "NoView"})");
        scene = &world->CreateScene("Master", nullptr);
        scene->GetContainer().Bind<PopupsService<TestPopup>, IPopupsService<TestPopup>>();
        scene->GetContainer().BuildAndInitialize();
        service = &scene->GetContainer().Resolve<IPopupsService<TestPopup>>();
        root = &world->CreateNode("PopupsRoot", nullptr, scene);
        PopupServiceSetupData setup{PopupViewAssetsSourceType::ResourcesFolder, ""};
        setup.PopupContainer = root;
        service->Initialize(setup);
        // The child count is taken while the event fires, so the trace shows whether the view was
        // already, or still, under the root.
        service->OnPopupOpen().connect([this](TestPopup type) {
            trace.push_back("event-open:" + quill::EnumName(type) +
                            ":views=" + std::to_string(root->ChildCount()));
        });
        service->OnPopupClosed().connect([this](TestPopup type) {
            trace.push_back("event-closed:" + quill::EnumName(type) +
                            ":views=" + std::to_string(root->ChildCount()) +
                            ":open=" + std::to_string(service->IsPopupOpened(type)));
        });
        // Connected last, so messages holds nothing logged during the setup.
        log.OnLogReceived.connect(
            [this](quill::LogLevel, const std::string& text) { messages.push_back(text); });
    }
    // The world goes first because its views and service still refer to the trace, the listener
    // and the root; the members of this class would otherwise be destroyed before the base's
    // world.
    ~PopupsServiceTest() override { world.reset(); }

    // The scene's container is ticked by hand after each world frame, so services that work per
    // tick advance together with the animations.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            WorldFrame();
            scene->GetContainer().Tick();
        }
    }

    Trace trace;
    std::vector<std::string> messages;
    quill::Scene* scene = nullptr;
    IPopupsService<TestPopup>* service = nullptr;
    quill::Node* root = nullptr;
    Listener listener;
};

TEST_F(PopupsServiceTest, OpensAnimatesAndClosesWithEventsAroundTheView) {
    auto opened = service->OpenPopup(std::make_shared<GiftData>(), listener);
    // The popup counts as open at once, before its animation has run a frame.
    EXPECT_TRUE(service->IsPopupOpened(TestPopup::GiftPopup));
    Run(11);
    EXPECT_TRUE(opened.IsDone());
    auto closed = service->ClosePopup(TestPopup::GiftPopup);
    EXPECT_TRUE(service->IsPopupOpened(TestPopup::GiftPopup)) << "registered during the close animation";
    auto again = service->ClosePopup(TestPopup::GiftPopup);
    Run(11);
    EXPECT_TRUE(closed.IsDone());
    EXPECT_TRUE(again.IsDone()) << "a second close waits for the first";
    // One close-start for two close calls shows that the second call joins the first. The open
    // event comes before the view exists, and the closed event after the view is gone and the type
    // is unregistered.
    EXPECT_EQ(trace, (Trace{"event-open:GiftPopup:views=0", "initialize", "open-start", "open-end",
                            "close-start", "close-end", "event-closed:GiftPopup:views=0:open=0"}));
    EXPECT_FALSE(service->IsAnyPopupOpen());
}

TEST_F(PopupsServiceTest, RepeatsAndMissingViewsAreWarnedAndChangeNothing) {
    (void)service->OpenPopup(std::make_shared<GiftData>(), listener);
    (void)service->OpenPopup(std::make_shared<GiftData>(), listener);
    EXPECT_EQ(messages.back(), "Cannot open popup GiftPopup. The popup is already opened");
    EXPECT_EQ(root->ChildCount(), 1u);
    (void)service->ClosePopup(TestPopup::StorePopup);
    EXPECT_EQ(messages.back(), "Cannot close popup StorePopup. The popup is not opened");

    trace.clear();
    auto broken = service->OpenPopup(std::make_shared<BrokenData>(), listener);
    EXPECT_TRUE(broken.IsDone());
    EXPECT_FALSE(service->IsPopupOpened(TestPopup::BrokenPopup));
    // Both events fire even for a failed open, so handlers that pair them stay balanced. The one
    // view counted is the gift popup opened earlier.
    EXPECT_EQ(trace, (Trace{"event-open:BrokenPopup:views=1", "event-closed:BrokenPopup:views=1:open=0"}));
    EXPECT_EQ(messages.back(), "Cannot clone popup, popup is null");
}

TEST_F(PopupsServiceTest, TemplatesAreFoundByTypeNameInsideTheFolder) {
    PopupServiceSetupData setup{PopupViewAssetsSourceType::ResourcesFolder, "Popups"};
    setup.PopupContainer = root;
    // A second Initialize replaces the folder: StorePopup is now found, while GiftPopup, which
    // lies outside Popups, no longer is.
    service->Initialize(setup);
    (void)service->OpenPopup(std::make_shared<StoreData>(), listener);
    EXPECT_TRUE(service->IsPopupOpened(TestPopup::StorePopup));
    (void)service->OpenPopup(std::make_shared<GiftData>(), listener);
    EXPECT_EQ(messages.back(), "Cannot clone popup, popup is null");
    EXPECT_EQ(messages[messages.size() - 2], "Cannot find popup view: GiftPopup in resources folder");
}

TEST_F(PopupsServiceTest, APopupWhoseListenerGoesClosesWithIt) {
    auto gone = std::make_unique<Listener>();
    (void)service->OpenPopup(std::make_shared<GiftData>(), *gone);
    Run(11);
    gone.reset();
    // One frame more than a direct close gets, which leaves the service time to notice that the
    // listener has gone.
    Run(12);
    EXPECT_FALSE(service->IsPopupOpened(TestPopup::GiftPopup));
    EXPECT_EQ(trace.back(), "event-closed:GiftPopup:views=0:open=0");
}

TEST_F(PopupsServiceTest, AnOpenOutlivesItsCaller) {
    {
        // The scope ends before a frame has run, which drops the waiting caller while the popup is
        // still opening.
        quill::TaskScope caller;
        auto open = [](IPopupsService<TestPopup>* popups, Listener* who) -> quill::Task<> {
            co_await popups->OpenPopup(std::make_shared<GiftData>(), *who);
        };
        caller.Run(open(service, &listener));
    }
    Run(11);
    EXPECT_EQ(trace.back(), "open-end");
    // The dropped caller must not leave a wait behind in the scheduler either.
    EXPECT_EQ(scheduler.PendingWaitCount(), 0u);
}

} // namespace
