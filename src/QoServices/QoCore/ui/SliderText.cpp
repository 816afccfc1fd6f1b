/*
 * Writes a number into the label found on waking, either as a clamped percentage or unchanged,
 * through one shared rounding function. Without a label the setters do nothing.
 */
#include "QoServices/QoCore/ui/SliderText.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace quillmoor {

namespace {
constexpr float PERCENT_PER_UNIT = 100.0f;
} // namespace

void SliderText::Awake() {
    _text = GetNode().GetComponent<quill::Label>();
}

std::string SliderText::FormatRounded(double value, int decimals) {
    // For 12.34 and one decimal the scale is 10: 123.4 rounds to 123, giving 12.3. Clamping makes
    // a negative count of decimals act as 0.
    const double scale = std::pow(10.0, std::clamp(decimals, 0, MAX_DECIMALS));
    // The default rounding mode sends halves to the even neighbour; adding 0 turns -0 into 0.
    const double rounded = std::nearbyint(value * scale) / scale + 0.0;
    return fmt::format("{}", rounded);
}

void SliderText::SetCurrentPercent(float value) {
    if (quill::Label* label = _text.Get()) {
        // 0.125 becomes 12.5, shown as "12%" without decimals.
        const float percent = std::clamp(value, 0.0f, 1.0f) * PERCENT_PER_UNIT;
        label->SetText(FormatRounded(percent, numberAfterDigit) + "%");
    }
}

void SliderText::SetCurrentValue(float value) {
    if (quill::Label* label = _text.Get()) {
        label->SetText(FormatRounded(value, numberAfterDigit));
    }
}

} // namespace quillmoor
