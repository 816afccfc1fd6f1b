#pragma once

#include "engine/ui/Label.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Shows a slider's value in the label on its object, as a percentage or as it is.
///
/// Numbers are written the same way on every device: a point before the decimals and no grouping,
/// whatever the player's locale, so that the game's text never depends on it.
class SliderText : public quill::Component {
public:
    /// More decimals than a double carries are not shown.
    static constexpr int MAX_DECIMALS = 15;

    struct Props {
        int numberAfterDigit = 0; // decimals shown
    };
    BOOST_DESCRIBE_CLASS(Props, (), (numberAfterDigit), (), ())

    explicit SliderText(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { numberAfterDigit = props.numberAfterDigit; }

    /// The fraction, kept between 0 and 1, as a percentage with `numberAfterDigit` decimals and "%".
    void SetCurrentPercent(float value);
    /// The value with `numberAfterDigit` decimals.
    void SetCurrentValue(float value);

    /// The value rounded to `decimals` places, halves to the even neighbour, in its shortest form:
    /// 12.3 rather than 12.30, and 0 rather than -0.
    static std::string FormatRounded(double value, int decimals);

    int numberAfterDigit = 0;

protected:
    void Awake() override;

private:
    quill::ComponentRef<quill::Label> _text;
};

} // namespace quillmoor
