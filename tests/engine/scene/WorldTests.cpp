/*
 * Drives a world through content files and direct calls, and checks the order of component hooks,
 * template merging, error messages and clean-up. Probes append "tag:hook" to one trace that the
 * fixture binds in the engine container, so a test can compare the full sequence of events. Scenes
 * and templates are written as JSON first and then loaded by name. Tests that build a scene by
 * hand must build its container before they add nodes or instantiate templates.
 */
#include "engine/tasks/Waits.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

using Trace = std::vector<std::string>;

/// Records its hooks into a trace bound in the engine container.
class Probe : public Component {
public:
    struct Props {
        std::string tag;
    };
    // Boost.Describe makes the listed members visible to code that walks a type by field name,
    // which is how the JSON key "tag" can find its field. A new property must be added to this
    // list as well as to the struct.
    BOOST_DESCRIBE_CLASS(Props, (), (tag), (), ())

    Probe(Node& node, Injector& in) : Component(node), _trace(in) {}
    // Runs before Awake, since the first hook in the trace already carries the configured tag.
    void Configure(const Props& props) { _tag = props.tag; }
    const std::string& Tag() const { return _tag; }

protected:
    void Awake() override { Record("awake"); }
    void OnEnable() override { Record("enable"); }
    void Start() override { Record("start"); }
    void Update() override { Record("update"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }

private:
    void Record(const char* hook) { _trace->push_back(_tag + ":" + hook); }
    Injected<Trace> _trace;
    std::string _tag;
};

/// A plain component with no services and no properties.
class Marker : public Component {
public:
    using Component::Component;
};

class WorldTest : public ::testing::Test, protected testkit::WorldFixture {
protected:
    // The trace is bound before the container is built, so that probes can have it injected. The
    // registered names are the ones content uses in its "type" fields.
    WorldTest() {
        engineContainer.BindInstance(trace);
        engineContainer.BuildAndInitialize();
        world->Components().Register<Probe>("Probe");
        world->Components().Register<Marker>("Marker");
    }
    ~WorldTest() override { world.reset(); } // the probes write to the trace while they go
    // Belongs to the derived fixture and would therefore be destroyed before the world in the
    // base, which is why the destructor above resets the world by hand.
    Trace trace;
};

TEST_F(WorldTest, ASceneWakesWholeThenStartsUpdatesAndUnloads) {
    WriteContent("scenes/Game.json", R"({"nodes": [
        {"name": "Root", "components": [{"type": "Probe", "tag": "a"}], "children": [
            {"name": "Hidden", "active": false, "components": [{"type": "Probe", "tag": "h"}]},
            {"name": "Shown", "components": [{"type": "Probe", "tag": "b"}]}]}]})");
    Scene& scene = world->LoadScene("Game");
    // The inactive node gets no hook at all, not even Awake. Each active probe is woken and
    // enabled before the next one, parent before child.
    EXPECT_EQ(trace, (Trace{"a:awake", "a:enable", "b:awake", "b:enable"}));
    trace.clear();
    WorldFrame();
    // Start waits for the first frame and comes directly before that component's first update.
    EXPECT_EQ(trace, (Trace{"a:start", "a:update", "b:start", "b:update"}));
    trace.clear();
    scene.Find("Root/Hidden")->SetActive(true);
    scene.Find("Root/Shown")->SetActive(false);
    // Switching a node acts at once, with no frame needed. The hidden probe is woken now because
    // this is the first time it is active.
    EXPECT_EQ(trace, (Trace{"h:awake", "h:enable", "b:disable"}));
    trace.clear();
    world->UnloadScene(scene);
    // b was already disabled, so it gets no second disable before its destroy.
    EXPECT_EQ(trace, (Trace{"a:disable", "a:destroy", "h:disable", "h:destroy", "b:destroy"}));
    EXPECT_EQ(world->FindScene("Game"), nullptr);
}

TEST_F(WorldTest, TemplatesIncludeAndOverrideOtherTemplates) {
    WriteContent("templates/Frame.json", R"({"name": "Frame", "children": [
        {"name": "Title", "components": [{"type": "Probe", "tag": "frame-title"}]},
        {"name": "Body", "position": [0, -1]}]})");
    // Overrides are keyed by the name of a child in the included template. Title's Probe gets a
    // new tag and is not joined by a second Probe, while Body gains a child and keeps the position
    // it had.
    WriteContent("templates/ShopPopup.json", R"({"template": "Frame", "name": "ShopPopup",
        "overrides": {"Title": {"components": [{"type": "Probe", "tag": "shop-title"}]},
                      "Body": {"children": [{"name": "Price", "components": [{"type": "Marker"}]}]}}})");
    Scene& scene = world->CreateScene("Popups", nullptr);
    scene.GetContainer().BuildAndInitialize();
    Node& root = world->CreateNode("Root", nullptr, &scene);
    Node& popup = world->Instantiate("ShopPopup", &root, &scene.GetContainer());
    EXPECT_EQ(popup.Name(), "ShopPopup");
    EXPECT_EQ(popup.Find("Title")->GetComponent<Probe>()->Tag(), "shop-title");
    EXPECT_NE(popup.Find("Body/Price")->GetComponent<Marker>(), nullptr);
    EXPECT_FLOAT_EQ(popup.Find("Body")->LocalPosition().y, -1.0f);
    // A single awake, already with the final tag, shows that merging is finished before any
    // component is made.
    EXPECT_EQ(trace, (Trace{"shop-title:awake", "shop-title:enable"}));
}

TEST_F(WorldTest, MalformedContentSaysWhereAndWhat) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // The expected texts give the file, then the path to the fault: node name, component type,
    // field. The template that includes itself is stopped by a limit on nesting.
    const Case cases[] = {
        {"templates/Bad.json",
         R"({"name": "Bad", "children": [{"name": "Title", "components": [{"type": "Probe", "tag": 4}]}]})",
         "templates/Bad.json: Title.Probe.tag expected a string, found 4"},
        {"templates/Bad.json", R"({"name": "Bad", "components": [{"type": "Sprite"}]})",
         "templates/Bad.json: Bad.Sprite names the component type \"Sprite\", which is not registered"},
        {"templates/Bad.json", R"({"name": "Bad", "colour": "red"})",
         "templates/Bad.json: Bad.colour is not a known field"},
        {"templates/Bad.json", R"({"template": "Missing"})",
         "templates/Bad.json: template names \"Missing\""},
        {"templates/Bad.json", R"({"template": "Bad"})", "includes templates too deeply"},
        {"templates/Bad.json", R"({"name": "Bad", "components": [{"type": "Marker", "size": 3}]})",
         "Bad.Marker.size is not a property of this component"},
    };
    Scene& scene = world->CreateScene("Popups", nullptr);
    scene.GetContainer().BuildAndInitialize();
    for (const Case& c : cases) {
        // All cases write to the same path, so each gets a fresh store that cannot hold the text
        // of the case before.
        content = ContentStore{contentRoot};
        WriteContent(c.file, c.text);
        try {
            world->Instantiate("Bad", nullptr, &scene.GetContainer(), &scene);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string{error.what()}.find(c.expected), std::string::npos) << error.what();
        }
        EXPECT_TRUE(scene.Roots().empty()) << "a refused template leaves nothing behind";
    }
    // The first case contains a Probe, so an empty trace also shows that nothing woke before the
    // refusal.
    EXPECT_TRUE(trace.empty());
}

TEST_F(WorldTest, ASceneWithAMissingBindingIsRefusedWhole) {
    // Asks for a std::string, which neither the fixture nor the installer binds.
    struct NeedsService {
        explicit NeedsService(Injector& in) : service(in) {}
        Injected<std::string> service;
    };
    world->RegisterInstaller("GameInstaller",
                             [](Container& container, Scene&) { container.Bind<NeedsService>(); });
    WriteContent("scenes/Game.json", R"({"installers": ["GameInstaller"],
        "nodes": [{"name": "Root", "components": [{"type": "Probe", "tag": "a"}]}]})");
    try {
        world->LoadScene("Game");
        FAIL() << "loaded without a binding";
    } catch (const BindingError& error) {
        // The text is matched only as far as "std::", because standard libraries spell the full
        // name of std::string differently.
        EXPECT_NE(std::string{error.what()}.find("NeedsService needs std::"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(world->FindScene("Game"), nullptr);
    EXPECT_TRUE(trace.empty()) << "nothing woke";
}

/// Starts a long wait from its scope and counts a guard while it runs.
class Waiter : public Component {
public:
    Waiter(Node& node, int& held) : Component(node), _held(held) {}

protected:
    void Start() override { Scope().Run(Wait(&_held)); }

private:
    // Static, with the counter passed as a pointer that is copied into the coroutine's frame, so
    // the wait does not reach through the component.
    static Task<> Wait(int* held) {
        ++*held;
        // A local object whose destructor runs when the coroutine frame is destroyed, even though
        // the wait never finishes. That makes the counter show whether the frame still exists.
        struct Release {
            int* held;
            ~Release() { --*held; }
        } release{held};
        // Far longer than the two frames the test runs, so the counter can only drop through
        // cancellation.
        co_await DelaySeconds(60);
    }
    int& _held;
};

TEST_F(WorldTest, DestroyingANodeEndsItsComponentsWorkAtTheEndOfTheFrame) {
    Scene& scene = world->CreateScene("Game", nullptr);
    scene.GetContainer().BuildAndInitialize();
    int held = 0;
    Node& node = world->CreateNode("Waiter", nullptr, &scene);
    node.AddComponent<Waiter>(held);
    const NodeRef ref{node};
    // The first frame calls Start, which launches the wait and raises the counter to 1.
    WorldFrame();
    EXPECT_EQ(held, 1);
    world->Destroy(node);
    EXPECT_FALSE(ref) << "a destroyed node reads as null at once";
    EXPECT_EQ(held, 1);
    // The coroutine is destroyed in the course of this frame, and its pending wait goes with it.
    WorldFrame();
    EXPECT_EQ(held, 0);
    EXPECT_EQ(scheduler.PendingWaitCount(), 0u);
}

} // namespace
} // namespace quill
