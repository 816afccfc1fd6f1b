/*
 * Checks smaller parts of the shell on an engine of their own: the button that asks for haptic
 * feedback, the master canvas, the drag detector and the project links. Two scenes share one list
 * of nodes and differ in whether an installer binds the services, which shows how the button
 * behaves with and without them. Input goes in as pointer events, and time moves only when a test
 * runs frames. The links test needs no engine and reads the settings straight from the source
 * content.
 */
#include "engine/content/ContentStore.h"
#include "engine/ui/Button.h"
#include "master/shell/MasterCanvas.h"
#include "master/shell/ProjectLinksSettings.h"
#include "master/shell/ShellComponents.h"
#include "master/shell/input/HapticFeedbackButton.h"
#include "master/shell/input/TapDetectorUserInputUtil.h"
#include "support/EngineFixture.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

// The canvas covers the 1080 × 1920 screen one unit to a pixel; its centre is here.
constexpr glm::vec2 CENTRE{540.0f, 960.0f};

/// Remembers every request instead of buzzing.
class RecordingHaptics final : public IHapticFeedbackService {
public:
    // The kind and the order are kept, so a test can compare the whole list and notice a request
    // too many.
    void PlayFeedback(HapticFeedbackType type) override { requests.push_back(type); }
    std::vector<HapticFeedbackType> requests;
};

// The recorder and the warnings belong to the test, so they can be read whatever becomes of the
// scene.
class ShellPiecesTest : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    ShellPiecesTest() {
        // Written once for both scenes, so a difference between their tests can come from the
        // installer alone. The canvas has bind set here and so is found in either scene.
        const std::string nodes = R"([
            {"name": "Camera", "components": [{"type": "Camera"}]},
            {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "camera": "Camera"},
                {"type": "MasterCanvas", "bind": true}], "children": [
                {"name": "Play", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]},
                    {"type": "Image"}, {"type": "Button"}, {"type": "HapticFeedbackButton"}]}]}])";
        WriteContent("scenes/WithHaptics.json", R"({"installers": ["Haptics"], "nodes": )" + nodes + "}");
        WriteContent("scenes/WithoutHaptics.json", R"({"nodes": )" + nodes + "}");
        Start();
        RegisterShellComponents(engine->GetWorld().Components());
        // The drag detector is bound here too, which is why the drag test loads WithHaptics
        // although it asks for no feedback.
        engine->GetWorld().RegisterInstaller("Haptics", [this](quill::Container& container, quill::Scene&) {
            container.BindInstance<IHapticFeedbackService>(haptics);
            container.Bind<DragDetectorUserInputUtil, IDragDetectorUserInputUtil>();
        });
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            if (level == quill::LogLevel::Warning) {
                warnings.push_back(text);
            }
        });
    }

    // Both events go in before the one frame, so press and release at the same point make a whole
    // click in a single call.
    void Tap(glm::vec2 screen) {
        Pointer(quill::InputEventType::PointerDown, screen);
        Pointer(quill::InputEventType::PointerUp, screen);
        Frame();
    }

    RecordingHaptics haptics;
    std::vector<std::string> warnings;
};

TEST_F(ShellPiecesTest, AHapticButtonAsksForMediumFeedbackOnEachClickUntilItGoes) {
    quill::Scene& scene = engine->GetWorld().LoadScene("WithHaptics");
    Frame(); // the button's handler is added when it starts
    Tap(CENTRE);
    Tap(CENTRE);
    EXPECT_EQ(haptics.requests,
              (std::vector<HapticFeedbackType>{HapticFeedbackType::MEDIUM, HapticFeedbackType::MEDIUM}));

    // Destroys only this component and leaves the Button in place. The tap after it still lands
    // there, so a count that stays at 2 shows that the handler was taken off.
    engine->GetWorld().Destroy(*scene.Find("Canvas/Play")->GetComponent<HapticFeedbackButton>());
    Tap(CENTRE);
    EXPECT_EQ(haptics.requests.size(), 2u);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ShellPiecesTest, AHapticButtonWithoutAServiceWarnsOnClick) {
    engine->GetWorld().LoadScene("WithoutHaptics");
    Frame();
    Tap(CENTRE);
    // The whole list is compared, so one tap must give exactly one warning.
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "Cannot perform haptic feedback since _hapticFeedbackService == null"});
    EXPECT_TRUE(haptics.requests.empty());
}

TEST_F(ShellPiecesTest, TheMasterCanvasIsBoundWithTheCanvasOnItsObject) {
    quill::Scene& scene = engine->GetWorld().LoadScene("WithoutHaptics");
    IMasterCanvas& master = scene.GetContainer().Resolve<IMasterCanvas>();
    EXPECT_EQ(master.Canvas(), scene.Find("Canvas")->GetComponent<quill::Canvas>());
    // Null is accepted and simply read back, so users of the canvas can meet a null one.
    master.SetCanvas(nullptr);
    EXPECT_EQ(master.Canvas(), nullptr);
}

TEST_F(ShellPiecesTest, ADragIsAPressHeldForThreeTenthsOfASecond) {
    quill::Scene& scene = engine->GetWorld().LoadScene("WithHaptics");
    // The lambda captures nothing and takes pointers instead, because captures live in the lambda
    // object and not in the coroutine's frame.
    auto wait = [](IDragDetectorUserInputUtil* detector, std::optional<glm::vec2>* out) -> quill::Task<> {
        *out = co_await detector->WaitForDrag();
    };
    std::optional<glm::vec2> dragged;
    // Declared after the result it writes to, so it is destroyed first and no task can outlive
    // that variable.
    quill::TaskScope scope;
    scope.Run(wait(&scene.GetContainer().Resolve<IDragDetectorUserInputUtil>(), &dragged));
    Pointer(quill::InputEventType::PointerDown, {100.0f, 200.0f});
    // 250 milliseconds are short of the 300 needed. The 500 after the release show that the hold
    // stops counting when the pointer goes up, as 750 in all would have been enough.
    RunFor(quill::Milliseconds{250});
    Pointer(quill::InputEventType::PointerUp, {100.0f, 200.0f});
    RunFor(quill::Milliseconds{500});
    EXPECT_FALSE(dragged) << "released too soon";

    // The same wait goes on after the failed hold and counts anew from this press: 200 and 100
    // milliseconds only just reach the limit, and 30 more pass it.
    Pointer(quill::InputEventType::PointerDown, {300.0f, 400.0f});
    RunFor(quill::Milliseconds{200});
    // Moving does not break the hold, and the result is this later position and not the one of the
    // press.
    Pointer(quill::InputEventType::PointerMove, {320.0f, 450.0f});
    RunFor(quill::Milliseconds{100});
    EXPECT_FALSE(dragged);
    // The hold starts the frame after the press, and the game clock is read in float seconds.
    RunFor(quill::Milliseconds{30});
    ASSERT_TRUE(dragged);
    EXPECT_EQ(*dragged, (glm::vec2{320.0f, 450.0f})) << "where the pointer is when the hold is long enough";
}

TEST(ProjectLinksSettingsTest, TheAuthoredLinksReadAsTheRecord) {
    quill::ContentStore content{QUILL_SOURCE_CONTENT_DIR};
    // The path is given twice: the first finds the file, and the second goes to the reader along
    // with the data.
    const auto links = quill::ReadRecord<ProjectLinksSettings>(
        content.Read("settings/ProjectLinksSettings.json"), "settings/ProjectLinksSettings.json");
    for (const std::string& link : {links.TermsLink, links.PrivacyPolicyLink, links.LegalHomeLink}) {
        EXPECT_TRUE(link.starts_with("https://example.org/")) << link;
    }
    EXPECT_NE(links.TermsLink, links.PrivacyPolicyLink);
}

} // namespace
} // namespace quillmoor
