/*
 * Maps linear progress to eased progress with stateless functions. Progress turns elapsed seconds
 * into a fraction of the span, and Evaluate bends such a fraction by the chosen shape. Evaluate
 * deals with both ends itself, so the formulas in Shape are only used strictly between 0 and 1.
 */
#include "engine/animation/Easing.h"

#include <cmath>
#include <numbers>

namespace quill {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr double CLOCK_RESOLUTION_SECONDS = 1e-6;

// The usual overshoot of the back shapes (about 10 %), and its stronger form for the two-sided one.
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float BACK_OVERSHOOT_IN_OUT = BACK_OVERSHOOT * 1.525f;
// Elastic shapes swing three times per unit, two-sided ones 4.5 times per unit.
constexpr float ELASTIC_PERIOD = 2.0f * PI / 3.0f;
constexpr float ELASTIC_PERIOD_IN_OUT = 2.0f * PI / 4.5f;
// The bounce is four parabolas whose bounces land at 1/2.75, 2/2.75, 2.5/2.75 and 1.
constexpr float BOUNCE_SPAN = 2.75f;
// This is 2.75 squared, so the first parabola reaches exactly 1 at t = 1/2.75.
constexpr float BOUNCE_STEEPNESS = 7.5625f;

// Plain repeated multiplication, which keeps the sign of a negative base for odd exponents.
// OutBack relies on that when it cubes t - 1.
float Power(float t, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) {
        result *= t;
    }
    return result;
}

float InPower(float t, int exponent) {
    return Power(t, exponent);
}
float OutPower(float t, int exponent) {
    return 1.0f - Power(1.0f - t, exponent);
}
float InOutPower(float t, int exponent) {
    return t < 0.5f ? Power(2.0f, exponent - 1) * Power(t, exponent)
                    : 1.0f - Power(-2.0f * t + 2.0f, exponent) / 2.0f;
}

float OutBounce(float t) {
    if (t < 1.0f / BOUNCE_SPAN) {
        return BOUNCE_STEEPNESS * t * t;
    }
    if (t < 2.0f / BOUNCE_SPAN) {
        // Moves t to the middle between two landings, where the arc is lowest. The half width is
        // 0.5/2.75, so the square term adds 0.25 to 0.75 and the arc touches 1 at both ends. The
        // later arcs follow the same pattern with smaller dips.
        t -= 1.5f / BOUNCE_SPAN;
        return BOUNCE_STEEPNESS * t * t + 0.75f;
    }
    if (t < 2.5f / BOUNCE_SPAN) {
        t -= 2.25f / BOUNCE_SPAN;
        return BOUNCE_STEEPNESS * t * t + 0.9375f;
    }
    t -= 2.625f / BOUNCE_SPAN;
    return BOUNCE_STEEPNESS * t * t + 0.984375f;
}

float Shape(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine:
        return std::sin(t * PI / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        // At t = 0 this would give 2^-10, about 0.001, and not 0.
        return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        // The root needs t to be at most 1; beyond that it would be NaN.
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - Power(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
    case Ease::InBack:
        // Negative until t reaches 1.70158/2.70158, about 0.63, which is the pull back before the
        // move.
        return (BACK_OVERSHOOT + 1.0f) * t * t * t - BACK_OVERSHOOT * t * t;
    case Ease::OutBack:
        return 1.0f + (BACK_OVERSHOOT + 1.0f) * Power(t - 1.0f, 3) + BACK_OVERSHOOT * Power(t - 1.0f, 2);
    case Ease::InOutBack:
        return t < 0.5f ? (Power(2.0f * t, 2) *
                           ((BACK_OVERSHOOT_IN_OUT + 1.0f) * 2.0f * t - BACK_OVERSHOOT_IN_OUT)) /
                              2.0f
                        : (Power(2.0f * t - 2.0f, 2) *
                               ((BACK_OVERSHOOT_IN_OUT + 1.0f) * (2.0f * t - 2.0f) + BACK_OVERSHOOT_IN_OUT) +
                           2.0f) /
                              2.0f;
    case Ease::InElastic:
        // The phase of 10.75 places the peak on the end: at t = 1 the sine's argument is -0.75 *
        // 2π/3 = -π/2, and the result is 1.
        return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * ELASTIC_PERIOD);
    case Ease::OutElastic:
        return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * ELASTIC_PERIOD) + 1.0f;
    case Ease::InOutElastic:
        // At t = 0.5 the argument is -1.125 * 2π/4.5 = -π/2, so both halves give 0.5 there.
        return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) *
                            std::sin((20.0f * t - 11.125f) * ELASTIC_PERIOD_IN_OUT)) /
                              2.0f
                        : std::exp2(-20.0f * t + 10.0f) *
                                  std::sin((20.0f * t - 11.125f) * ELASTIC_PERIOD_IN_OUT) / 2.0f +
                              1.0f;
    case Ease::InBounce:
        // OutBounce turned around in both time and value, so the small bounces come first.
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only for a value that is no enumerator, which is then treated as linear.
    return t;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The exponential and elastic shapes only approach their ends, so the ends are pinned.
    if (!(t > 0.0f)) {
        // The test is written as a negation so that NaN also ends up here and gives 0.
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return Shape(ease, t);
}

float Progress(double elapsedSeconds, double spanSeconds) {
    // Tested first, so a span of 0 is finished at once and never divides. With a span of 1 s,
    // 0.9999995 s already counts as the end.
    if (elapsedSeconds + CLOCK_RESOLUTION_SECONDS >= spanSeconds) {
        return 1.0f;
    }
    // A negative elapsed time counts as not started.
    return elapsedSeconds <= 0.0 ? 0.0f : static_cast<float>(elapsedSeconds / spanSeconds);
}

} // namespace quill
