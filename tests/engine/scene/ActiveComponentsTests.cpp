/*
 * Checks which components a world updates, and in which order, as nodes and components are moved,
 * switched, added and destroyed. Tickers write their tags to a shared trace during a frame, and
 * the trace is compared with the expected scene order: a node's own components first, then its
 * children by sibling index. A second, silent component type is used to check the typed lists and
 * lookups, which must be right as soon as a change is made, with no frame run in between. Changes
 * made during an update instead reach the update order in the following frame.
 */
#include "support/WorldFixture.h"

#include <cctype>
#include <functional>

#include <gtest/gtest.h>

namespace quill {
namespace {

using Trace = std::vector<std::string>;

/// Records its tag on every update and runs what a test hands it once, in the middle of the frame.
class Ticker : public Component {
public:
    Ticker(Node& node, std::string tag, Trace& trace)
        : Component(node), _tag(std::move(tag)), _trace(trace) {}

    std::function<void()> once;

protected:
    void Update() override {
        _trace.push_back(_tag);
        if (once) {
            // The function is moved out and the member cleared before the call, so it runs a
            // single time and may itself change this component. A moved-from std::function has no
            // specified content, hence the explicit null.
            const std::function<void()> run = std::move(once);
            once = nullptr;
            run();
        }
    }

private:
    std::string _tag;
    Trace& _trace;
};

// The fixture adds none of these, so typed lists of this type start empty and hold just what a
// test adds.
class Plain : public Component {
public:
    using Component::Component;
};

/// Scene "Game": A (a) with children A1 (a1) and A2 (a2), then B (b) with child B1 (b1).
class ActiveComponentsTest : public ::testing::Test, protected testkit::WorldFixture {
protected:
    // The engine container is built before the scene is created, and the scene's container before
    // its first node.
    ActiveComponentsTest() {
        engineContainer.BuildAndInitialize();
        scene = &world->CreateScene("Game", nullptr);
        scene->GetContainer().BuildAndInitialize();
        a = &Make("A", nullptr);
        a1 = &Make("A1", a);
        a2 = &Make("A2", a);
        b = &Make("B", nullptr);
        b1 = &Make("B1", b);
    }

    // Creates a node with one Ticker whose tag is the name in lower case, so "A1" reports as "a1".
    // A null parent makes it a root of the scene.
    Node& Make(const std::string& name, Node* parent) {
        Node& node = world->CreateNode(name, parent, scene);
        std::string tag = name;
        for (char& c : tag) {
            c = static_cast<char>(std::tolower(c));
        }
        node.AddComponent<Ticker>(tag, trace);
        return node;
    }
    Ticker& TickerOf(Node& node) { return *node.GetComponent<Ticker>(); }

    // Clears the trace first and returns a copy, so each result covers exactly one frame.
    Trace Frame() {
        trace.clear();
        WorldFrame();
        return trace;
    }

    Trace trace;
    Scene* scene = nullptr;
    Node* a = nullptr;
    Node* a1 = nullptr;
    Node* a2 = nullptr;
    Node* b = nullptr;
    Node* b1 = nullptr;
    Node* c = nullptr;
};

TEST_F(ActiveComponentsTest, UpdatesFollowEveryChangeOfTheHierarchyInSceneOrder) {
    EXPECT_EQ(Frame(), (Trace{"a", "a1", "a2", "b", "b1"}));
    EXPECT_EQ(Frame(), (Trace{"a", "a1", "a2", "b", "b1"})) << "a frame with no change keeps the list";

    struct Step {
        const char* change;
        std::function<void()> apply;
        Trace updates;
    };
    // The steps build on each other and their order matters. For example, b1 joins a as its last
    // child while a is off, shows up after a2 once a is back on, and then moves ahead of a1. The
    // lambdas capture by reference, so the step that uses c sees the node created by the step
    // before it.
    const std::vector<Step> steps{
        {"a parent turned off", [&] { a->SetActive(false); }, {"b", "b1"}},
        {"a child moved under the inactive parent", [&] { b1->SetParent(a); }, {"b"}},
        {"the parent back on", [&] { a->SetActive(true); }, {"a", "a1", "a2", "b1", "b"}},
        {"moved to the front", [&] { b1->SetSiblingIndex(0); }, {"a", "b1", "a1", "a2", "b"}},
        {"a root's second component",
         [&] { b->AddComponent<Ticker>("b+", trace); },
         {"a", "b1", "a1", "a2", "b", "b+"}},
        {"a component disabled", [&] { TickerOf(*a1).SetEnabled(false); }, {"a", "b1", "a2", "b", "b+"}},
        {"a node destroyed", [&] { world->Destroy(*a2); }, {"a", "b1", "b", "b+"}},
        {"a component destroyed", [&] { world->Destroy(TickerOf(*b)); }, {"a", "b1", "b+"}},
        {"a new root", [&] { c = &Make("C", nullptr); }, {"a", "b1", "b+", "c"}},
        {"a root made a child", [&] { c->SetParent(b1); }, {"a", "b1", "c", "b+"}},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(Frame(), step.updates) << step.change;
    }
    // Its node is active again, but the component was disabled in an earlier step and stays so.
    EXPECT_FALSE(a1->GetComponent<Ticker>()->IsActiveAndEnabled());
    EXPECT_TRUE(c->IsActiveInHierarchy());
    a->SetActive(false);
    EXPECT_FALSE(c->IsActiveInHierarchy()) << "two levels under the node turned off";
}

TEST_F(ActiveComponentsTest, ChangesDuringTheUpdateApplyFromTheNextFrame) {
    // An extra frame settles this change, so the frame under test starts with a1 already out of
    // the list.
    a1->SetActive(false);
    Frame();
    // a updates first, so its callback acts before any other ticker in the frame has had its turn.
    TickerOf(*a).once = [&] {
        a1->SetActive(true);                    // turned on after the frame's list was taken
        world->Destroy(*a2);                    // gone before its turn
        b->SetActive(false);                    // off before its turn
        b1->AddComponent<Ticker>("b1+", trace); // under a node that is now off
        a->AddComponent<Ticker>("a+", trace);   // added while its node updates
    };
    EXPECT_EQ(Frame(), (Trace{"a"}));
    // The component added to a comes before a1, because a node's own components precede its
    // children.
    EXPECT_EQ(Frame(), (Trace{"a", "a+", "a1"}));
    b->SetActive(true);
    // Turning b back on also brings in b1 and the component that b1 received while it was off.
    EXPECT_EQ(Frame(), (Trace{"a", "a+", "a1", "b", "b1", "b1+"}));
}

TEST_F(ActiveComponentsTest, AnUnloadedSceneLeavesTheListsAtOnce) {
    Scene& other = world->CreateScene("Other", nullptr);
    other.GetContainer().BuildAndInitialize();
    Node& node = world->CreateNode("Other", nullptr, &other);
    Plain& plain = node.AddComponent<Plain>();
    EXPECT_EQ(world->ActiveComponentsOf<Plain>(), (std::vector<Plain*>{&plain}));
    world->UnloadScene(other);
    // Asked before any frame has run, so unloading itself must have taken the component out.
    EXPECT_TRUE(world->ActiveComponentsOf<Plain>().empty());
    EXPECT_EQ(Frame(), (Trace{"a", "a1", "a2", "b", "b1"}));
}

TEST_F(ActiveComponentsTest, TypedListsAndLookupsFollowComponentsThatComeAndGo) {
    EXPECT_TRUE(world->ActiveComponentsOf<Plain>().empty());
    // This lookup fails on purpose before the component exists, so a remembered miss would show in
    // the next lookup.
    EXPECT_EQ(a1->GetComponent<Plain>(), nullptr);
    Plain& first = a1->AddComponent<Plain>();
    Plain& second = b->AddComponent<Plain>();
    EXPECT_EQ(a1->GetComponent<Plain>(), &first) << "a miss is not remembered past an added component";
    // Both components of a1 match the base type; the Ticker was added first and wins.
    EXPECT_EQ(a1->GetComponent<Component>(), a1->GetComponent<Ticker>()) << "the first that is one";
    EXPECT_EQ(world->ActiveComponentsOf<Plain>(), (std::vector<Plain*>{&first, &second}));

    b->SetActive(false);
    EXPECT_EQ(world->ActiveComponentsOf<Plain>(), (std::vector<Plain*>{&first}));
    b->SetActive(true);
    second.SetEnabled(false);
    EXPECT_EQ(world->ActiveComponentsOf<Plain>(), (std::vector<Plain*>{&first}));
    EXPECT_EQ(b->GetComponent<Plain>(), &second) << "a disabled component is still the node's";

    world->Destroy(first);
    EXPECT_EQ(a1->GetComponent<Plain>(), nullptr);
    EXPECT_TRUE(world->ActiveComponentsOf<Plain>().empty());
    // The reference is taken while the component lives, to watch it turn null when the node is
    // destroyed.
    const ComponentRef<Plain> ref{second};
    world->Destroy(*b);
    // Reading through b is still possible here because the node's memory lasts until the frame
    // below; b must not be used after that.
    EXPECT_EQ(b->GetComponent<Plain>(), nullptr) << "a destroyed node's components are gone at once";
    EXPECT_FALSE(ref);
    Frame();
    EXPECT_FALSE(ref) << "and stay gone once their memory is";
}

} // namespace
} // namespace quill
