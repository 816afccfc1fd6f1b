/*
 * Checks the small UI components on a scene with a screen-space canvas and a world-space one.
 * Pointer events are queued at screen positions and handed out by a frame, while the progress bar
 * and the slider text are called directly and read back at once. The backgrounds do their work
 * over frames, so their test steps the engine before it measures. The widgets come from one JSON
 * scene, and tests reach them by node path.
 */
#include "QoServices/KitComponents.h"
#include "QoServices/QoCore/ui/ClickListener.h"
#include "QoServices/QoCore/ui/ProgressBar.h"
#include "QoServices/QoCore/ui/SliderText.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

// The screen-space canvas covers the 1080 × 1920 screen one unit to a pixel; its centre is here.
constexpr glm::vec2 CENTRE{540.0f, 960.0f};

class CoreUiComponentsTest : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    // The kit components are registered before the scene is loaded because its nodes name them by
    // type. Backdrop is a world-space canvas, so its size is its own sizeDelta and a test can
    // change it, whatever the screen measures.
    CoreUiComponentsTest() {
        WriteContent("scenes/Widgets.json", R"({"nodes": [
            {"name": "Camera", "components": [{"type": "Camera"}]},
            {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "camera": "Camera"}],
             "children": [
                {"name": "TouchArea", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]},
                    {"type": "Image"}, {"type": "ClickListener"}]},
                {"name": "Bar", "components": [{"type": "RectTransform", "anchoredPosition": [0, 600]},
                    {"type": "ProgressBar", "fillerSpace": "Space", "filler": "Space/Filler"}], "children": [
                    {"name": "Space", "components": [{"type": "RectTransform", "sizeDelta": [600, 40]}], "children": [
                        {"name": "Filler", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                            "anchorMax": [0.5, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]}]}]}]},
                {"name": "Volume", "components": [{"type": "RectTransform", "anchoredPosition": [0, -600]},
                    {"type": "Label"}, {"type": "SliderText", "numberAfterDigit": 1}]}]},
            {"name": "Backdrop", "components": [{"type": "RectTransform", "sizeDelta": [600, 900]},
                {"type": "Canvas", "renderMode": "WorldSpace"}], "children": [
                {"name": "Tall", "components": [{"type": "RectTransform", "sizeDelta": [400, 500]},
                    {"type": "Image", "raycastTarget": false},
                    {"type": "SaveBgResulotion", "textureSize": [400, 500]}]},
                {"name": "Narrow", "components": [{"type": "RectTransform", "sizeDelta": [100, 850]},
                    {"type": "Image", "raycastTarget": false},
                    {"type": "SaveBgResulotion", "textureSize": [400, 800]}]}]}]})");
        Start();
        RegisterKitComponents(engine->GetWorld().Components());
        scene = &engine->GetWorld().LoadScene("Widgets");
    }

    // The path must lead to a node that carries a T, since the result is dereferenced to return a
    // reference.
    template <class T>
    T& Get(std::string_view path) {
        quill::Node* node = scene->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->GetComponent<T>();
    }
    glm::vec2 SizeOf(std::string_view path) { return Get<quill::RectTransform>(path).Size(); }

    quill::Scene* scene = nullptr;
};

TEST_F(CoreUiComponentsTest, AClickListenerRelaysEachPointerEventWithItsData) {
    ClickListener& listener = Get<ClickListener>("Canvas/TouchArea");
    std::vector<std::string> trace;
    // The inner lambda copies name, because it is called long after record has returned, and
    // shares trace by reference so that the five handlers write into one list in the order they
    // are called.
    auto record = [&](const char* name) {
        return [&trace, name](const quill::PointerEventData& data) {
            trace.push_back(fmt::format("{}@{},{}", name, data.position.x, data.position.y));
        };
    };
    listener.OnPointerDownEvent.connect(record("down"));
    listener.OnPointerUpEvent.connect(record("up"));
    listener.OnPointerClickEvent.connect(record("click"));
    listener.OnPointerDragEvent.connect(record("drag"));
    listener.OnPointerDragBeginEvent.connect(record("begin"));

    Pointer(quill::InputEventType::PointerDown, CENTRE);
    Pointer(quill::InputEventType::PointerUp, CENTRE);
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"down@540,960", "up@540,960", "click@540,960"}));

    trace.clear();
    Pointer(quill::InputEventType::PointerDown, CENTRE);
    // Moving 50 pixels while pressed turns the press into a drag. The begin event already carries
    // the moved position, 590, not the 540 where the press started.
    Pointer(quill::InputEventType::PointerMove, CENTRE + glm::vec2{50.0f, 0.0f});
    Pointer(quill::InputEventType::PointerUp, CENTRE + glm::vec2{50.0f, 0.0f});
    Frame();
    EXPECT_EQ(trace,
              (std::vector<std::string>{"down@540,960", "begin@590,960", "drag@590,960", "up@590,960"}))
        << "a drag is no click";
}

TEST_F(CoreUiComponentsTest, AProgressBarFillsItsSpaceAndNoFurther) {
    ProgressBar& bar = Get<ProgressBar>("Canvas/Bar");
    const quill::RectTransform& filler = Get<quill::RectTransform>("Canvas/Bar/Space/Filler");
    // A quarter of the 600 wide space is 150. The filler's anchors alone span half the space, 300,
    // so its width has to be worked out against them and not just set to the share.
    bar.SetPercentage(0.25f);
    EXPECT_FLOAT_EQ(filler.Size().x, 150.0f);
    // Values above 1 are held at 1, so the filler stops at the full 600.
    bar.SetPercentage(1.7f);
    EXPECT_EQ(filler.Size().x, 600.0f);
    EXPECT_EQ(filler.AnchorMax(), (glm::vec2{0.5f, 1.0f})) << "its anchors are kept";
    EXPECT_EQ(filler.Size().y, 40.0f);
}

// One call and its label text: percent picks SetCurrentPercent over SetCurrentValue, and decimals
// is the largest number of digits after the point.
struct SliderCase {
    bool percent;
    int decimals;
    float value;
    const char* expected;
};

TEST_F(CoreUiComponentsTest, SliderTextRoundsHalvesToEvenAndWritesTheShortestForm) {
    SliderText& slider = Get<SliderText>("Canvas/Volume");
    const quill::Label& label = Get<quill::Label>("Canvas/Volume");
    // Percentages are held between 0 and 100, plain values are not. 0.125 is 12.5 percent, a tie
    // that goes to the even 12, and 7.5 goes to the even 8. 2.345f is no tie: as a float it lies
    // slightly above 2.345, so it becomes 2.35. Trailing zeros are dropped, and -0.04 rounds to 0
    // without a minus sign.
    const SliderCase cases[] = {
        {true, 1, 0.1234f, "12.3%"}, {true, 1, -0.3f, "0%"},     {true, 1, 1.7f, "100%"},
        {true, 0, 0.125f, "12%"},    {true, 2, 0.5f, "50%"},     {false, 2, 2.345f, "2.35"},
        {false, 1, -0.04f, "0"},     {false, 1, -1.25f, "-1.2"}, {false, 0, 7.5f, "8"},
    };
    for (const SliderCase& test : cases) {
        // The decimals are set before the value because the text is read straight after the
        // setter, with no frame between.
        slider.numberAfterDigit = test.decimals;
        if (test.percent) {
            slider.SetCurrentPercent(test.value);
        } else {
            slider.SetCurrentValue(test.value);
        }
        EXPECT_EQ(label.Text(), test.expected) << test.value << " with " << test.decimals << " decimals";
    }
}

// The proportions come from textureSize and not from the rectangle: Narrow is 100 × 850 at first,
// but ends with the 400 / 800 = 0.5 of its texture.
TEST_F(CoreUiComponentsTest, ABackgroundCoversItsCanvasAlongTheSideItFallsShorterOf) {
    Frames(2);
    // The height gap (400) beats the width gap (200): 900 high and 900 × 0.8 wide.
    EXPECT_EQ(SizeOf("Backdrop/Tall"), (glm::vec2{720.0f, 900.0f}));
    // The width gap (500) beats the height gap (50): 600 wide and 600 / 0.5 high.
    EXPECT_EQ(SizeOf("Backdrop/Narrow"), (glm::vec2{600.0f, 1200.0f}));

    quill::Node& tall = *scene->Find("Backdrop/Tall");
    // The canvas changes while Tall is inactive, so the new size can be taken up only once the
    // node is switched on again.
    tall.SetActive(false);
    Get<quill::RectTransform>("Backdrop").SetSizeDelta({800.0f, 1000.0f});
    tall.SetActive(true);
    EXPECT_EQ(SizeOf("Backdrop/Tall"), (glm::vec2{720.0f, 900.0f})) << "it waits a frame";
    Frame();
    // The new canvas is 80 wider and 100 higher than the old 720 × 900, so the height decides:
    // 1000 high and 1000 × 0.8 = 800 wide.
    EXPECT_EQ(SizeOf("Backdrop/Tall"), (glm::vec2{800.0f, 1000.0f})) << "resized when enabled again";
}

} // namespace
} // namespace quillmoor
