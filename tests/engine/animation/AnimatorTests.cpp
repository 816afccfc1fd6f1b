/*
 * Tests the animator's transitions, triggers, parameters, blending and error reports, and the
 * checks made when a controller is loaded. The controllers and clips are small JSON texts written
 * into the fixture's content. Frame advances time by 10 ms, so frame counts stand for exact times:
 * 20 frames are the whole 0.2 s Shrink clip. The first three tests share the Bubble controller
 * built in the constructor, and the others write their own.
 */
#include "AnimationWorld.h"
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

class AnimatorTest : public testkit::AnimationWorld {
protected:
    AnimatorTest() {
        WriteContent("clips/Idle.json",
                     R"({"curves": [{"path": "", "property": "scale", "keys": [{"time": 0, "value": 1}]}]})");
        // Scale falls from 1 to 0 over 0.2 s, so it shows directly how much of the clip has
        // played.
        WriteContent("clips/Shrink.json", R"({"length": 0.2, "curves": [
            {"path": "", "property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.2, "value": 0}]}]})");
        // Green is listed before Idle so that the default can be told from the first state, and
        // Gone has no clip so that a pose can be seen to stay. Color starts at -1, which matches
        // no Equals condition, so Idle holds until a test sets it.
        WriteContent("animators/Bubble.json", R"({
            "triggers": ["Explode"], "ints": {"Color": -1}, "bools": {"Candidate": false},
            "default": "Idle",
            "states": [{"name": "Green", "clip": "Idle"}, {"name": "Idle", "clip": "Idle"},
                       {"name": "Explode", "clip": "Shrink"}, {"name": "Gone"}],
            "transitions": [
                {"from": "Any", "to": "Explode", "conditions": [{"parameter": "Explode", "mode": "If"}]},
                {"from": "Explode", "to": "Gone", "exitTime": 1},
                {"from": "Idle", "to": "Green", "conditions": [{"parameter": "Color", "mode": "Equals", "value": 0}]},
                {"from": "Green", "to": "Idle", "conditions": [{"parameter": "Color", "mode": "NotEqual", "value": 0}]}]})");
        WriteContent("templates/Bubble.json", R"({"name": "Bubble",
            "components": [{"type": "Animator", "controller": "Bubble"}]})");
    }
};

TEST_F(AnimatorTest, ATriggerFiresOnceAndAnExitTimeLeavesAtTheClipsEnd) {
    Node& bubble = Make("Bubble");
    auto& animator = *bubble.GetComponent<Animator>();
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "the default state, not the first";
    animator.SetTrigger("Explode");
    Frame();
    EXPECT_TRUE(animator.IsInState("Explode"));
    // The frame that fires the trigger enters Explode at time zero, so the clip has not yet shrunk
    // anything.
    EXPECT_EQ(bubble.LocalScale().x, 1.0f);
    // Ten more frames are 0.1 s of the 0.2 s clip, hence a normalized time and a scale of one
    // half.
    Frames(10);
    EXPECT_NEAR(animator.CurrentNormalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(bubble.LocalScale().x, 0.5f, 1e-4f);
    // This makes 0.19 s, just short of the exit time of 1; the next frame reaches it.
    Frames(9);
    EXPECT_TRUE(animator.IsInState("Explode"));
    Frame();
    EXPECT_TRUE(animator.IsInState("Gone")) << "after one whole turn of its 0.2 s clip";
    EXPECT_EQ(bubble.LocalScale().x, 0.0f) << "a state without a clip leaves the pose as it was";
    // Any covers Gone too, so a trigger still set would bring Explode back during these frames.
    Frames(5);
    EXPECT_TRUE(animator.IsInState("Gone")) << "the trigger was used up by the transition it fired";
}

TEST_F(AnimatorTest, IntegerConditionsChooseTheStateAndPlayStartsClean) {
    Node& bubble = Make("Bubble");
    auto& animator = *bubble.GetComponent<Animator>();
    EXPECT_EQ(animator.GetInteger("Color"), -1);
    // Zero meets the Equals condition that leads from Idle to Green; the 2 set below meets
    // NotEqual and leads back.
    animator.SetInteger("Color", 0);
    Frame();
    EXPECT_TRUE(animator.IsInState("Green"));
    animator.SetInteger("Color", 2);
    Frame();
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(animator.GetInteger("Color"), 2);
    // No transition reads Candidate, so this checks storage alone.
    animator.SetBool("Candidate", true);
    EXPECT_TRUE(animator.GetBool("Candidate"));

    // No frame runs between the trigger and Play, so the trigger is still pending when the jump
    // comes; if it survived, the next frame would enter Explode.
    animator.SetTrigger("Explode");
    animator.Play("Idle"); // as a pooled object is set up again
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Idle")) << "a jump drops the triggers still set";
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedNamingTheAnimatorAndItGoesOn) {
    Node& bubble = Make("Bubble");
    auto& animator = *bubble.GetComponent<Animator>();
    animator.SetTrigger("Pop");
    // Color is declared as an int, so this write must be refused; the -1 read at the end proves
    // that it was.
    animator.SetBool("Color", true);
    // An unknown bool reads as false and is logged as well.
    EXPECT_FALSE(animator.GetBool("Sparkle"));
    animator.Play("Burst");
    const std::vector<std::string> expected{
        "Animator on Bubble (animators/Bubble) has no parameter \"Pop\"",
        "Animator on Bubble (animators/Bubble): \"Color\" is of kind int, not bool",
        "Animator on Bubble (animators/Bubble) has no parameter \"Sparkle\"",
        "Animator on Bubble (animators/Bubble) has no state \"Burst\"",
    };
    // Compares the whole list, so each bad call must log exactly one error, in call order.
    EXPECT_EQ(Lines(LogLevel::Error), expected);
    Frame();
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(animator.GetInteger("Color"), -1);
}

TEST_F(AnimatorTest, ACrossFadeBlendsTheTransformAndACutDoesNot) {
    WriteContent(
        "clips/Left.json",
        R"({"curves": [{"path": "", "property": "position.x", "keys": [{"time": 0, "value": 0}]}]})");
    // Right also keys the active property, which puts a curve that is not a position into the
    // blend.
    WriteContent("clips/Right.json",
                 R"({"curves": [{"path": "", "property": "position.x", "keys": [{"time": 0, "value": 10}]},
        {"path": "", "property": "active", "keys": [{"time": 0, "value": 1}]}]})");
    // Only the way from Left to Right has a duration; the way back has none and is therefore a
    // cut. No default is given, so the first state applies.
    WriteContent("animators/Slide.json", R"({"bools": {"Go": false}, "states": [
            {"name": "Left", "clip": "Left"}, {"name": "Right", "clip": "Right"}],
        "transitions": [{"from": "Left", "to": "Right", "duration": 0.1, "conditions": [{"parameter": "Go", "mode": "If"}]},
                        {"from": "Right", "to": "Left", "conditions": [{"parameter": "Go", "mode": "IfNot"}]}]})");
    Node& slider = Root("Slider");
    auto& animator = slider.AddComponent<Animator>();
    animator.Configure({"Slide"});
    Frame();
    EXPECT_EQ(animator.CurrentStateName(), "Left") << "without a default, the first state";
    animator.SetBool("Go", true);
    Frame();
    EXPECT_TRUE(animator.IsInState("Right"));
    // The state name changes as soon as the fade begins, while the pose is still fully Left's.
    EXPECT_EQ(slider.LocalPosition().x, 0.0f);
    // Five frames are 0.05 s of the 0.1 s fade, so x lies halfway between 0 and 10.
    Frames(5);
    EXPECT_NEAR(slider.LocalPosition().x, 5.0f, 1e-3f);
    Frames(5);
    EXPECT_EQ(slider.LocalPosition().x, 10.0f);
    animator.SetBool("Go", false);
    Frame();
    // Without a duration the pose jumps from 10 to 0 in the very frame of the transition.
    EXPECT_EQ(slider.LocalPosition().x, 0.0f);
}

TEST_F(AnimatorTest, MalformedControllersSayWhereAndWhat) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each text breaks one rule, and the expected message names the offending field by its path,
    // with list indices counted from 0.
    const Case cases[] = {
        {R"({"states": [{"name": "A"}], "colour": 1})",
         "colour is not a field of an animator (its fields: default, triggers, ints, bools, states, "
         "transitions)"},
        {R"({"states": [{"name": "A"}], "default": "B"})", "default names \"B\", which is not a state"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})",
         "states[1].name is \"A\"; states need distinct names"},
        {R"({"states": [{"name": "A", "loop": true}]})", "states[0].loop is not a field of this record"},
        {R"({"states": [{"name": "A", "clip": "Nowhere"}]})", "clips/Nowhere.json: no such clip"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
            "conditions": [{"parameter": "Go", "mode": "If"}]}]})",
         "transitions[0].conditions[0].parameter names \"Go\", which is not a parameter"},
        {R"({"ints": {"Go": 0}, "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
            "conditions": [{"parameter": "Go", "mode": "If"}]}]})",
         "transitions[0].conditions[0].mode is If, which does not test the int \"Go\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "Anywhere", "to": "A", "exitTime": 1}]})",
         "transitions[0].from names \"Anywhere\", which is neither a state nor \"Any\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "transitions[0] has neither conditions nor an exitTime"},
        {R"({"triggers": ["Go"], "bools": {"Go": true}, "states": [{"name": "A"}]})",
         "bools.Go declares \"Go\" again"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Each case gets its own file, Bad0, Bad1 and so on, so no load can read an earlier case's
        // text.
        const std::string name = "Bad" + std::to_string(index++);
        WriteContent("animators/" + name + ".json", c.text);
        try {
            AnimatorController::Load(content, name);
            // Reached only if Load did not throw; the failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const ContentError& error) {
            // Looks for the expected words anywhere in the message, so text around them does not
            // matter.
            EXPECT_NE(std::string{error.what()}.find(c.expected), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace quill
