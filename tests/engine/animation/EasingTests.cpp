/*
 * Pins down the ease curves and the progress value that is fed to them. Ends are compared exactly
 * and the points between with a tolerance, since motion built on an ease has to land on its target
 * and not merely near it. Shape is checked through symmetry between curves and through a few
 * values worked out by hand.
 */
#include "engine/animation/Easing.h"
#include "engine/content/Record.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace quill {
namespace {

// Walks the enumerators that Boost.Describe knows for Ease, so a newly described ease is tested
// without a change here. The visitor gets the value and its name.
template <class F>
void ForEachEase(F&& visit) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>(
        [&](auto enumerator) { visit(enumerator.value, std::string{enumerator.name}); });
}

TEST(EasingTest, EveryEaseStartsAtZeroEndsAtOneAndClampsOutside) {
    ForEachEase([](Ease ease, const std::string& name) {
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << name;
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << name;
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << name;
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << name;
        if (name.starts_with("InOut")) {
            EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-6f) << name << " is symmetric about its middle";
        }
    });
}

// In at t must equal one minus Out at 1 - t. For the quad pair at 0.3 that is 0.09 against 1 -
// 0.91.
TEST(EasingTest, EachInShapeMirrorsItsOutShape) {
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::InSine, Ease::OutSine},       {Ease::InQuad, Ease::OutQuad},
        {Ease::InCubic, Ease::OutCubic},     {Ease::InQuart, Ease::OutQuart},
        {Ease::InQuint, Ease::OutQuint},     {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},       {Ease::InBack, Ease::OutBack},
        {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce},
    };
    for (const auto& [in, out] : pairs) {
        for (const float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            EXPECT_NEAR(Evaluate(in, t), 1.0f - Evaluate(out, 1.0f - t), 1e-5f)
                << EnumName(in) << " at " << t;
        }
    }
}

TEST(EasingTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // For example, InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375, and OutExpo at 0.1 is 1 - 2^-1 =
    // 0.5.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},          {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutCubic, 0.75f, 0.9375f},    {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::InBack, 0.5f, -0.0876975f},     // dips below the start
        {Ease::OutBack, 0.5f, 1.0876975f},     // overshoots the end
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f}, // the first landing
        {Ease::OutBounce, 0.5f, 0.765625f},    {Ease::OutExpo, 0.1f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EnumName(c.ease) << " at " << c.t;
    }
}

TEST(EasingTest, ProgressReachesTheEndWithinAMicrosecond) {
    double elapsed = 0.0;
    for (int frame = 0; frame < 10; ++frame) {
        elapsed += 0.01f; // ten float frames sum to a little under 0.1
    }
    EXPECT_LT(elapsed, static_cast<double>(0.1f));
    // The sum falls short by a few billionths of a second. Without the tolerance a tween of ten
    // such frames would need an eleventh to finish.
    EXPECT_EQ(Progress(elapsed, 0.1f), 1.0f);
    EXPECT_EQ(Progress(0.05, 0.1), 0.5f);
    EXPECT_EQ(Progress(0.0, 0.0), 1.0f) << "a span of nothing is over at once";
}

} // namespace
} // namespace quill
