/*
 * Feeds synthetic pointer input through an event system and checks which node receives it, in what
 * order, and how buttons react. Scenes are written as JSON and loaded into the fixture's world.
 * Pointer and Tap then push events straight into the event system, and handlers append strings to
 * one shared trace that the tests compare as a whole. Handlers must therefore be connected before
 * the first pointer event of interest. Animated results such as tint and scale are read after
 * WorldFrame has advanced the world.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

using Trace = std::vector<std::string>;

class EventSystemTest : public ::testing::Test, protected testkit::UiFixture {
protected:
    // The path must lead to a node that carries a T. The check is an EXPECT because gtest's ASSERT
    // macros only work in functions returning void; the path is streamed so that a mistyped one
    // shows up in the failure.
    template <class T>
    T& Get(const Scene& scene, std::string_view path) {
        Node* node = scene.Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->GetComponent<T>();
    }

    /// Records every entry of a trigger as "<tag>:<entry>".
    void Record(EventTrigger& trigger, const std::string& tag) {
        // The cast requires the enumerators to run without gaps from 0 to ENTRY_COUNT - 1.
        // Connecting to the whole range means an unexpected entry also lands in the trace and
        // fails the comparison.
        for (std::size_t i = 0; i < EventTrigger::ENTRY_COUNT; ++i) {
            const auto type = static_cast<EventTriggerType>(i);
            trigger.On(type).connect(
                [this, tag, type](const PointerEventData&) { trace.push_back(tag + ":" + EnumName(type)); });
        }
    }
    // Appends one string per click instead of keeping a number, so a single comparison with the
    // trace checks how many clicks came, from which button and in what order.
    void CountClicks(Button& button, const std::string& tag) {
        button.OnClick.connect([this, tag] { trace.push_back(tag + ":click"); });
    }

    // Shared by all recorders of a test, in order of arrival. It is never emptied automatically
    // within a test, so later expectations either repeat the earlier entries or follow a clear().
    Trace trace;
};

// Screen pixels are canvas units from the bottom-left; the canvas centre is (540, 960).
constexpr glm::vec2 CENTRE{540.0f, 960.0f};

// Back spans x from -200 to 200 around the centre and Front from 0 to 200, so a tap at -100 can
// only meet Back while one at +100 lies on both.
TEST_F(EventSystemTest, FrontGraphicsBlockWhatIsBehindThemUnlessTheirGroupLetsThrough) {
    Scene& scene = LoadCanvasScene("Hud", R"(
        {"name": "Back", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]},
            {"type": "Image"}, {"type": "Button"}]},
        {"name": "Front", "components": [{"type": "RectTransform", "sizeDelta": [200, 200],
            "anchoredPosition": [100, 0]}, {"type": "Image"}, {"type": "CanvasGroup"}],
         "children": [{"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Label",
            "text": "hi"}]}]})");
    Button& button = Get<Button>(scene, "Canvas/Back");
    CountClicks(button, "back");

    Tap(CENTRE + glm::vec2{-100, 0});
    Tap(CENTRE + glm::vec2{100, 0}); // on the front image, which has no handler
    EXPECT_EQ(trace, (Trace{"back:click"}));
    // Going by the hit node, not only the missing click, shows that Front itself stopped the tap.
    // Its Caption child lies at Front's middle, exactly under this point, and must not be
    // reported.
    EXPECT_EQ(events.Raycast(CENTRE + glm::vec2{100, 0})->node, scene.Find("Canvas/Front"))
        << "the label above it is no raycast target";

    // The same tap as before now reaches Back, so the group flag alone makes the difference: the
    // trace grows from one click to two.
    Get<CanvasGroup>(scene, "Canvas/Front").SetBlocksRaycasts(false);
    Tap(CENTRE + glm::vec2{100, 0});
    EXPECT_EQ(trace, (Trace{"back:click", "back:click"}));

    button.SetInteractable(false);
    Tap(CENTRE);
    EXPECT_EQ(trace, (Trace{"back:click", "back:click"}));
    // The disabled tint is looked at only after a world frame, since the button's look is brought
    // up to date by the frame and not asserted straight after the setter.
    WorldFrame();
    EXPECT_EQ(Get<UiImage>(scene, "Canvas/Back").GetTint(), (Color{0.6f, 0.6f, 0.6f, 0.8f}));
    // 300 is beyond Back's half width of 200, and the canvas has no graphic there, so the raycast
    // returns an empty optional.
    EXPECT_FALSE(events.Raycast(CENTRE + glm::vec2{300, 0}).has_value());
}

// Moves one nested canvas through the sorting rules step by step. The fixture adds the layer UI
// before Popups, so Popups ranks higher. Each step builds on the state left by the previous one,
// so the steps cannot be reordered.
TEST_F(EventSystemTest, CanvasesAreHitBySortingLayerThenOrderThenLaterInTheHierarchy) {
    const std::string panel = R"({"name": "Panel", "components": [{"type": "RectTransform",
        "sizeDelta": [400, 400]}, {"type": "Image"}]})";
    // Builds the JSON of one canvas node. `props` goes in after a comma and must hold at least one
    // property; `extra` follows the panel in the child array, so it is either empty or begins with
    // its own comma.
    const auto canvas = [&](const std::string& name, const std::string& props, const std::string& extra) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Canvas",
            "camera": "Camera", )" +
               props + R"(}], "children": [)" + panel + extra + "]}";
    };
    // Popup comes before Hud in the node list, so its win in the first check cannot come from
    // being later in the hierarchy.
    WriteContent("scenes/Layers.json",
                 R"({"nodes": [{"name": "Camera", "components": [{"type": "Camera"}]}, )" +
                     canvas("Popup", R"("sortingLayer": "Popups")",
                            R"(, {"name": "Behind", "components": [{"type": "RectTransform"},
                                {"type": "Canvas", "overrideSorting": true, "sortingLayer": "Default"}],
                                "children": [)" +
                                panel + "]}") +
                     ", " + canvas("Hud", R"("sortingLayer": "UI")", "") + "]}");
    Scene& scene = world->LoadScene("Layers");

    EXPECT_EQ(events.Raycast(CENTRE)->node, scene.Find("Popup/Panel"))
        << "a higher sorting layer wins over being later, and the nested canvas draws on its own layer";
    // With Popup's own panel gone, the nested canvas is still active but sits on Default, so Hud
    // on the UI layer takes the hit although Popup itself is on Popups.
    scene.Find("Popup/Panel")->SetActive(false);
    EXPECT_EQ(events.Raycast(CENTRE)->node, scene.Find("Hud/Panel"));
    Get<Canvas>(scene, "Popup/Behind").SetSortingLayer("Popups");
    EXPECT_EQ(events.Raycast(CENTRE)->node, scene.Find("Popup/Behind/Panel"));
    // Without its override the nested canvas sorts with its parent, so both steps are needed to
    // put it level with Hud: layer UI, same order. Only the hierarchy is left to decide.
    Get<Canvas>(scene, "Popup").SetSortingLayer("UI");
    Get<Canvas>(scene, "Popup/Behind").SetOverrideSorting(false);
    EXPECT_EQ(events.Raycast(CENTRE)->node, scene.Find("Hud/Panel"))
        << "the same layer and order: the later one";
    // Set on the parent but seen through the nested canvas, which inherits it: order 1 beats Hud's
    // order even though Hud is later.
    Get<Canvas>(scene, "Popup").SetSortingOrder(1);
    EXPECT_EQ(events.Raycast(CENTRE)->node, scene.Find("Popup/Behind/Panel"));
}

// The Board area, 10 by 17.8 units, covers nearly the whole view and lies under the Pause button
// too. The first tap gives only "pause:click", which shows that a canvas hit keeps the event from
// the world areas.
TEST_F(EventSystemTest, WorldPointerAreasTakeWhatNoCanvasTakes) {
    Scene& scene = LoadCanvasScene("Hud", R"(
        {"name": "Pause", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
            {"type": "Image"}, {"type": "Button"}]})");
    WriteContent("scenes/Board.json", R"({"nodes": [
        {"name": "Board", "components": [{"type": "PointerArea", "size": [10, 17.8]}, {"type": "EventTrigger"}]},
        {"name": "Shooter", "position": [0, -4], "components": [{"type": "PointerArea", "shape": "Circle",
            "radius": 1}, {"type": "EventTrigger"}]}]})");
    Scene& board = world->LoadScene("Board");
    CountClicks(Get<Button>(scene, "Canvas/Pause"), "pause");
    Record(Get<EventTrigger>(board, "Board"), "board");
    Record(Get<EventTrigger>(board, "Shooter"), "shooter");

    const int touch = 1;
    Tap(CENTRE, touch);
    // The orthographic size is half the view's height, so 1920 pixels show 17.8 world units, about
    // 107.9 pixels per unit.
    const float pixelsPerUnit = 1920.0f / (2.0f * HALF_HEIGHT);
    // 300 pixels up is outside the button's half height of 100, but only about 2.8 units from the
    // middle of the board, well inside it.
    Tap(CENTRE + glm::vec2{0.0f, 300.0f}, touch);
    // Half a unit from the centre of the circle of radius 1 at (0, -4), where the board lies as
    // well.
    Tap(CENTRE + glm::vec2{0.5f, -4.0f} * pixelsPerUnit, touch);
    EXPECT_EQ(trace,
              (Trace{"pause:click", "board:PointerEnter", "board:PointerDown", "board:PointerUp",
                     "board:PointerClick", "board:PointerExit", "shooter:PointerEnter", "shooter:PointerDown",
                     "shooter:PointerUp", "shooter:PointerClick", "shooter:PointerExit"}))
        << "the later area wins where both cover the point, and a lifted touch leaves";

    // Pointer 0 is pressed and left down, so its data still names the pressed node when it is read
    // below.
    Pointer(PointerPhase::Down, CENTRE + glm::vec2{0.5f, -4.0f} * pixelsPerUnit);
    const PointerEventData* mouse = events.PointerData(0);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->pointerPress.Get(), board.Find("Shooter"));
    EXPECT_NEAR(mouse->worldPosition.x, 0.5f, 1e-4f);
    EXPECT_NEAR(mouse->worldPosition.y, -4.0f, 1e-4f);
}

// The button is 100 canvas units wide and the node's scale is 0.01, so it covers one world unit,
// 0.5 to either side of x = 2.
TEST_F(EventSystemTest, AWorldSpaceCanvasStaysWhereItsNodeIsAndIsHitThroughTheMainCamera) {
    WriteContent("scenes/Board.json", R"({"nodes": [
        {"name": "Camera", "components": [{"type": "Camera"}]},
        {"name": "Sign", "position": [2, 3], "scale": 0.01, "components": [
            {"type": "RectTransform", "sizeDelta": [300, 200]}, {"type": "Canvas", "renderMode": "WorldSpace"}],
         "children": [{"name": "Open", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
            {"type": "Image"}, {"type": "Button"}]}]}]})");
    Scene& scene = world->LoadScene("Board");
    CountClicks(Get<Button>(scene, "Sign/Open"), "open");
    const float pixelsPerUnit = 1920.0f / (2.0f * HALF_HEIGHT);
    Tap(CENTRE + glm::vec2{2.0f + 0.4f, 3.0f} * pixelsPerUnit);
    // 0.6 units from the middle is off the button but still on the sign, whose half width is 1.5,
    // so only the first tap clicks.
    Tap(CENTRE + glm::vec2{2.0f + 0.6f, 3.0f} * pixelsPerUnit);
    EXPECT_EQ(trace, (Trace{"open:click"}));
    EXPECT_EQ(scene.Find("Sign")->LocalPosition(), glm::vec3(2, 3, 0));
    // The factor is screen pixels per canvas unit: about 107.9 pixels per world unit times 0.01
    // gives roughly 1.08.
    EXPECT_NEAR(Get<Canvas>(scene, "Sign").ScaleFactor(), pixelsPerUnit * 0.01f, 1e-4f);
}

// Runs the same press twice, once below and once beyond the drag threshold. The first ends in
// PointerClick; the second swaps it for the drag entries, with EndDrag arriving before PointerUp.
TEST_F(EventSystemTest, TriggerEntriesComeInPressDragReleaseOrderAndADragEndsTheClick) {
    Scene& scene = LoadCanvasScene("Hud", R"(
        {"name": "Area", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]},
            {"type": "Image"}, {"type": "EventTrigger"}]})");
    Record(Get<EventTrigger>(scene, "Canvas/Area"), "area");

    Pointer(PointerPhase::Down, CENTRE, 1);
    Pointer(PointerPhase::Move, CENTRE + glm::vec2{9, 0}, 1); // under the 10-unit drag threshold
    Pointer(PointerPhase::Up, CENTRE + glm::vec2{9, 0}, 1);
    EXPECT_EQ(trace, (Trace{"area:PointerEnter", "area:PointerDown", "area:PointerUp", "area:PointerClick",
                            "area:PointerExit"}));
    trace.clear();

    Pointer(PointerPhase::Down, CENTRE, 1);
    // The move that crosses the threshold raises both BeginDrag and a first Drag, so two moves
    // give two Drag entries.
    Pointer(PointerPhase::Move, CENTRE + glm::vec2{20, 0}, 1);
    Pointer(PointerPhase::Move, CENTRE + glm::vec2{40, 0}, 1);
    // The delta is measured from the previous event, 40 - 20 = 20, not from the press. It has to
    // be read before the Up, because a lifted touch loses its data.
    EXPECT_EQ(events.PointerData(1)->delta, glm::vec2(20, 0));
    Pointer(PointerPhase::Up, CENTRE + glm::vec2{40, 0}, 1);
    EXPECT_EQ(trace, (Trace{"area:PointerEnter", "area:PointerDown", "area:BeginDrag", "area:Drag",
                            "area:Drag", "area:EndDrag", "area:PointerUp", "area:PointerExit"}));
}

// Halves the screen so that pixels and canvas units differ. A threshold of 10 counted in screen
// pixels would not be reached by this move of 6, and no Drag would be recorded.
TEST_F(EventSystemTest, TheDragThresholdIsInReferencePixelsOfTheCanvas) {
    screen.ChooseShape({540, 960}, {0, 0, 540, 960}, 1.0f);
    Scene& scene = LoadCanvasScene("Hud", R"(
        {"name": "Area", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]},
            {"type": "Image"}, {"type": "EventTrigger"}]})");
    Record(Get<EventTrigger>(scene, "Canvas/Area"), "area");
    const glm::vec2 centre = CENTRE * 0.5f;
    Pointer(PointerPhase::Down, centre);
    Pointer(PointerPhase::Move, centre + glm::vec2{0, 6}); // 6 screen pixels are 12 canvas units
    EXPECT_EQ(trace.back(), "area:Drag");
}

// Button has no drag handler, so a long move does not cost it the click; what counts is that press
// and release both land on it.
TEST_F(EventSystemTest, AButtonClicksOnlyWhenReleasedOverIt) {
    Scene& scene = LoadCanvasScene("Hud", R"(
        {"name": "Play", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]},
            {"type": "Image"}, {"type": "Button"}]})");
    CountClicks(Get<Button>(scene, "Canvas/Play"), "play");

    Pointer(PointerPhase::Down, CENTRE);
    Pointer(PointerPhase::Move, CENTRE + glm::vec2{150, 0}); // far, but it has nothing to drag
    Pointer(PointerPhase::Up, CENTRE + glm::vec2{150, 0});
    EXPECT_EQ(trace, (Trace{"play:click"}));

    // Three gestures that must not click: pressed on the button and released 300 above it, pressed
    // outside and released on it, and pressed on it but cancelled. The trace therefore keeps its
    // single entry.
    Pointer(PointerPhase::Down, CENTRE);
    Pointer(PointerPhase::Move, CENTRE + glm::vec2{0, 300});
    Pointer(PointerPhase::Up, CENTRE + glm::vec2{0, 300});
    Pointer(PointerPhase::Down, CENTRE + glm::vec2{0, 300});
    Pointer(PointerPhase::Up, CENTRE);
    Pointer(PointerPhase::Down, CENTRE);
    Pointer(PointerPhase::Cancel, CENTRE);
    EXPECT_EQ(trace, (Trace{"play:click"}));
}

// The node's own scale of 2 is there to show that pressedScale multiplies the resting scale: 2 *
// 0.9 = 1.8, and release returns to 2, not 1.
TEST_F(EventSystemTest, AHeldButtonShrinksWhileThePointerIsOverItAndComesBack) {
    Scene& scene = LoadCanvasScene("Hud", R"(
        {"name": "Play", "scale": 2, "components": [{"type": "RectTransform", "sizeDelta": [400, 200]},
            {"type": "Image"}, {"type": "Button", "pressedScale": 0.9, "transitionSeconds": 0.1}]})");
    Node& node = *scene.Find("Canvas/Play");
    Button& button = *node.GetComponent<Button>();
    const UiImage& image = *node.GetComponent<UiImage>();
    WorldFrame();

    // Through the input, whose positions come from the top-left of the drawable.
    input.Feed({InputEventType::PointerDown, 0, {540.0f, 960.0f}});
    // Feed only queues the event; it reaches the event system when the input begins its frame. It
    // uses pointer 0, as the later Pointer calls do by default, so they continue this same press.
    input.BeginFrame();
    EXPECT_TRUE(button.IsPressed());
    // Half of the 0.1 second transition, so the scale must lie strictly between 2 and 1.8. The
    // bounds leave the easing curve open.
    WorldFrame(Milliseconds{50});
    const float halfway = node.LocalScale().x;
    EXPECT_LT(halfway, 2.0f);
    EXPECT_GT(halfway, 1.8f);
    WorldFrame(Milliseconds{50});
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.8f);
    EXPECT_EQ(image.GetTint(), (Color{0.88f, 0.88f, 0.88f, 1.0f}));

    // Scaled by 2 the button reaches 200 units up from the centre, so 400 is clear of it. Sliding
    // back without a new press holds it again.
    Pointer(PointerPhase::Move, CENTRE + glm::vec2{0, 400}); // off the button: it lets go, still held
    EXPECT_FALSE(button.IsPressed());
    WorldFrame(Milliseconds{50});
    WorldFrame(Milliseconds{50});
    EXPECT_FLOAT_EQ(node.LocalScale().x, 2.0f);
    Pointer(PointerPhase::Move, CENTRE);
    EXPECT_TRUE(button.IsPressed());
    Pointer(PointerPhase::Up, CENTRE);
    // Three frames of 50 ms exceed the 100 ms transition, so the exact comparisons below see the
    // settled state.
    for (int i = 0; i < 3; ++i) {
        WorldFrame(Milliseconds{50});
    }
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(node.LocalScale(), glm::vec3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(image.GetTint(), Color::White());
}

// Pointers 1 and 2 overlap in time on different buttons, so press state has to be kept per
// pointer.
TEST_F(EventSystemTest, TwoPointersPressAndReleaseIndependently) {
    Scene& scene = LoadCanvasScene("Hud", R"(
        {"name": "Left", "components": [{"type": "RectTransform", "sizeDelta": [300, 300],
            "anchoredPosition": [-300, 0]}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Right", "components": [{"type": "RectTransform", "sizeDelta": [300, 300],
            "anchoredPosition": [300, 0]}, {"type": "Image"}, {"type": "Button"}]})");
    Button& left = Get<Button>(scene, "Canvas/Left");
    Button& right = Get<Button>(scene, "Canvas/Right");
    CountClicks(left, "left");
    CountClicks(right, "right");
    const glm::vec2 onLeft = CENTRE + glm::vec2{-300, 0};
    const glm::vec2 onRight = CENTRE + glm::vec2{300, 0};

    Pointer(PointerPhase::Down, onLeft, 1);
    Pointer(PointerPhase::Down, onRight, 2);
    EXPECT_TRUE(left.IsPressed());
    EXPECT_TRUE(right.IsPressed());
    Pointer(PointerPhase::Move, onLeft, 2); // the second finger slides onto the first one's button
    EXPECT_FALSE(right.IsPressed());
    // Lifting the first finger clicks Left and releases it, even though finger 2 hovers there,
    // because only the pointer that pressed a button holds it.
    Pointer(PointerPhase::Up, onLeft, 1);
    EXPECT_EQ(trace, (Trace{"left:click"}));
    EXPECT_FALSE(left.IsPressed()) << "the second finger is over it but never pressed it";
    // Finger 2 pressed Right but is released over Left, so neither button clicks.
    Pointer(PointerPhase::Up, onLeft, 2);
    EXPECT_EQ(trace, (Trace{"left:click"}));
    EXPECT_EQ(events.PointerData(2), nullptr);
}

} // namespace
} // namespace quill
