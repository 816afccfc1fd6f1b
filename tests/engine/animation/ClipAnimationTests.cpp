/*
 * Checks clip playback on real nodes: the fixture writes clips and templates as JSON, and a test
 * builds nodes, steps frames and reads back transforms, active flags, events and log lines. The
 * expected numbers rest on a frame of 0.01 s, so 25 frames are 0.25 s. A file has to be written
 * before the node or clip that names it is loaded. Tint is the component that accepts a property
 * which the node itself does not have.
 */
#include "AnimationWorld.h"
#include "engine/animation/ClipAnimation.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

/// Takes "alpha" from clips, as renderers take their colour.
class Tint : public Component {
public:
    using Component::Component;
    // The result tells the caller whether this component has the property. Returning false for
    // "glow" is what lets that curve end in a warning, while "alpha" finds its taker.
    bool AnimateProperty(std::string_view property, float value) override {
        if (property != "alpha") {
            return false;
        }
        alpha = value;
        return true;
    }
    float alpha = 1.0f;
};

class ClipAnimationTest : public testkit::AnimationWorld {
protected:
    ClipAnimationTest() {
        // The event sits exactly on the clip's length, so it falls due only in the frame that ends
        // the clip. Both curves drive the child Badge, which the path names relative to the
        // animated node.
        WriteContent("clips/Pop.json", R"({"length": 0.5, "curves": [
            {"path": "Badge", "property": "position.x", "keys": [{"time": 0, "value": 0, "ease": "InQuad"},
                                                                   {"time": 0.5, "value": 2}]},
            {"path": "Badge", "property": "active", "keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 1}]}],
            "events": [{"time": 0.5, "name": "popped"}]})");
        // An empty path means the animated node itself. The curve ends a full circle from where it
        // began, so the wrap from 360 back to 0 shows no jump.
        WriteContent("clips/Spin.json", R"({"length": 0.4, "loop": true, "curves": [
            {"path": "", "property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": 360}]}],
            "events": [{"time": 0, "name": "turn"}]})");
        WriteContent("templates/Panel.json", R"({"name": "Panel",
            "components": [{"type": "ClipAnimation", "clips": ["Pop"]}],
            "children": [{"name": "Badge"}]})");
    }
};

TEST_F(ClipAnimationTest, PlaysKeysWithTheirEasesAndHoldsTheLastFrame) {
    Node& panel = Make("Panel");
    auto& animation = *panel.GetComponent<ClipAnimation>();
    Node& badge = *panel.Find("Badge");
    std::vector<std::string> events;
    const Subscription subscription{
        animation.OnClipEvent.connect([&](const std::string& e) { events.push_back(e); })};

    EXPECT_TRUE(animation.Play("Pop"));
    EXPECT_FALSE(badge.IsActiveSelf()) << "the first frame is posed at once";
    EXPECT_TRUE(animation.IsPlaying("Pop"));
    // At 0.05 s the active curve, rising from 0 to 1 over 0.2 s, has only reached 0.25, which does
    // not yet count as active.
    Frames(5);
    EXPECT_FALSE(badge.IsActiveSelf()) << "the active curve is at 0.25";
    // Now at 0.25 s. The active curve has passed its last key and holds 1. The position is half
    // way between its keys, and the ease of the first key turns 0.5 into 0.5 * 0.5 = 0.25 of the
    // way to 2.
    Frames(20);
    EXPECT_TRUE(badge.IsActiveSelf());
    EXPECT_NEAR(badge.LocalPosition().x, 2.0f * 0.25f, 1e-4f) << "in-quad at half way";
    EXPECT_NEAR(animation.NormalizedTime(), 0.5f, 1e-4f);
    EXPECT_TRUE(events.empty());
    Frames(25);
    EXPECT_EQ(badge.LocalPosition().x, 2.0f);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(animation.NormalizedTime(), 1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"popped"});
    // Frames after the end must neither move the node nor raise the event a second time.
    Frames(10);
    EXPECT_EQ(badge.LocalPosition().x, 2.0f);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ClipAnimationTest, ALoopingClipWrapsAndRaisesItsEventsEveryTurn) {
    WriteContent("templates/Wheel.json", R"({"name": "Wheel",
        "components": [{"type": "ClipAnimation", "playOnAwake": "Spin"}]})");
    Node& wheel = Make("Wheel");
    auto& animation = *wheel.GetComponent<ClipAnimation>();
    int turns = 0;
    // The clip already plays when this connects, yet the event at time 0 is among the three
    // counted below. It is therefore raised by a frame, not while the node is being made.
    const Subscription subscription{animation.OnClipEvent.connect([&](const std::string&) { ++turns; })};
    EXPECT_TRUE(animation.IsPlaying("Spin"));
    // 0.5 s is one turn of 0.4 s plus 0.1 s, so the clip stands at 0.1 / 0.4 = 0.25 and the
    // rotation at 0.25 * 360 = 90 degrees.
    Frames(50);
    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_NEAR(wheel.LocalRotation(), 90.0f, 0.01f);
    EXPECT_NEAR(animation.NormalizedTime(), 0.25f, 1e-4f);
    // One second in all, 0.2 s into the third turn. The next event would come at 1.2 s.
    Frames(50);
    EXPECT_EQ(turns, 3) << "at 0, 0.4 and 0.8 s";
}

TEST_F(ClipAnimationTest, ReportsClipsItLacksAndPosesWithoutPlaying) {
    Node& panel = Make("Panel");
    auto& animation = *panel.GetComponent<ClipAnimation>();
    EXPECT_TRUE(animation.HasClip("Pop"));
    EXPECT_EQ(animation.Length("Pop"), 0.5f);
    EXPECT_FALSE(animation.HasClip("Fade"));
    EXPECT_EQ(animation.Length("Fade"), 0.0f);
    EXPECT_FALSE(animation.Play("Fade"));
    // Asking for the presence or length of an unknown clip is silent; only the attempt to play it
    // logs, hence exactly one line.
    ASSERT_EQ(Lines(LogLevel::Error).size(), 1u);
    EXPECT_EQ(Lines(LogLevel::Error)[0], "ClipAnimation on Panel has no clip \"Fade\"");

    // The pose is there without a frame being stepped, and the clip does not count as playing
    // although the normalized time moves to the sampled point.
    animation.Sample("Pop", animation.Length("Pop"));
    EXPECT_EQ(panel.Find("Badge")->LocalPosition().x, 2.0f);
    EXPECT_TRUE(panel.Find("Badge")->IsActiveSelf());
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(animation.NormalizedTime(), 1.0f);
}

TEST_F(ClipAnimationTest, ComponentPropertiesGoToWhoTakesThemAndMissingTargetsWarnOncePerPlay) {
    WriteContent("clips/Glow.json", R"({"length": 0.1, "curves": [
        {"path": "", "property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.1, "value": 1}]},
        {"path": "", "property": "glow", "keys": [{"time": 0, "value": 1}]},
        {"path": "Halo", "property": "scale", "keys": [{"time": 0, "value": 2}]},
        {"path": "Halo", "property": "scale.x", "keys": [{"time": 0, "value": 2}]}]})");
    Node& lamp = Root("Lamp");
    auto& tint = lamp.AddComponent<Tint>();
    auto& animation = lamp.AddComponent<ClipAnimation>();
    animation.AddClip("Glow");

    animation.Play("Glow");
    // Twice the clip's length, so a warning repeated by each frame would show up as many extra
    // lines.
    Frames(20);
    EXPECT_EQ(tint.alpha, 1.0f);
    // The two Halo curves share one warning because it is the path that is missing. The path
    // warning comes first although the "glow" curve stands earlier in the clip.
    const std::vector<std::string> expected{
        "ClipAnimation on Lamp: clip \"Glow\" animates \"Halo\", which is not below Lamp",
        "ClipAnimation on Lamp: clip \"Glow\" animates \"glow\" of Lamp, and no component there has it"};
    EXPECT_EQ(Lines(LogLevel::Warning), expected)
        << "one warning per missing path and property, not per frame";
    // What has been warned about is forgotten when a play starts, so the same two lines come again
    // and make four.
    animation.Play("Glow");
    Frames(5);
    EXPECT_EQ(Lines(LogLevel::Warning).size(), 4u) << "and again for the next play";
}

TEST_F(ClipAnimationTest, MalformedClipsSayWhereAndWhat) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each text breaks one rule, and the message has to lead to the very element by its index from
    // 0. In the second case the first key at 0.2 is not what gets reported; the step back to 0.1
    // is, hence keys[1].
    const Case cases[] = {
        {R"({"curves": [{"path": "", "property": "rotation", "keys": [{"time": 0, "valu": 1}]}]})",
         "curves[0].keys[0].valu is not a field of this record"},
        {R"({"curves": [{"path": "", "property": "rotation", "keys": [{"time": 0.2, "value": 1}, {"time": 0.1, "value": 2}]}]})",
         "curves[0].keys[1].time is 0.1; key times start at 0 and never go back"},
        {R"({"curves": [{"path": "", "property": "position.w", "keys": [{"time": 0, "value": 1}]}]})",
         "curves[0].property names \"position.w\", which is not a node property"},
        {R"({"curves": [{"path": "", "property": "rotation", "keys": [{"time": 0, "value": 1, "ease": "Wobbly"}]}]})",
         "curves[0].keys[0].ease expected one of Linear, InSine"},
        {R"({"curves": [{"path": "", "property": "rotation", "keys": []}]})", "curves[0].keys is empty"},
        {R"({"loop": true})", "loop is set on a clip of no length"},
        {R"({"length": 0.5, "events": [{"time": 0.6, "name": "late"}]})", "events[0].time is 0.6, outside"},
        {R"({"length": 0.5, "speed": 2})", "speed is not a field of this record"},
    };
    // A fresh name for each case gives it its own file, so the prefix checked below also proves
    // that the error names the right one.
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "Bad" + std::to_string(index++);
        WriteContent("clips/" + name + ".json", c.text);
        try {
            AnimationClip::Load(content, name);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const ContentError& error) {
            const std::string text = error.what();
            EXPECT_TRUE(text.starts_with("clips/" + name + ".json: ")) << text;
            // Only a part is compared, because some messages go on after it, such as the list of
            // ease names.
            EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        }
    }
    // A clip without a file fails with the same exception type as a malformed one, so one handler
    // covers both.
    EXPECT_THROW(AnimationClip::Load(content, "Missing"), ContentError);
}

} // namespace
} // namespace quill
