#pragma once

#include "core/BubbleColor.h"
#include "engine/core/Color.h"

#include <boost/describe/class.hpp>

namespace quillmoor {

/// The tint of the aim's ghost bubble for each bubble colour; set by the designers.
struct BubblesColorsViewSettings {
    quill::Color PinkBubbleColor;
    quill::Color BlueBubbleColor;
    quill::Color PurpleBubbleColor;
    quill::Color YellowBubbleColor;
    quill::Color GreenBubbleColor;
    quill::Color OrangeBubbleColor;

    /// The tint of that colour; opaque white for a colour without one.
    quill::Color GetColor(BubbleColor color) const;
};
BOOST_DESCRIBE_STRUCT(BubblesColorsViewSettings, (),
                      (PinkBubbleColor, BlueBubbleColor, PurpleBubbleColor, YellowBubbleColor,
                       GreenBubbleColor, OrangeBubbleColor))

} // namespace quillmoor
