#pragma once

#include "core/BubbleColor.h"

#include <boost/describe.hpp>
#include <string>

namespace quill {
class Log;
}

namespace quillmoor {

/// The sprite of each bubble colour, as the normal bubble view draws it.
struct NormalBubblesColorsSpritesSettings {
    /// Every field is checked against the atlases when the settings load.
    static constexpr bool NAMES_SPRITES = true;

    std::string GreenBubbleSprite;
    std::string PinkBubbleSprite;
    std::string BlueBubbleSprite;
    std::string YellowBubbleSprite;
    std::string PurpleBubbleSprite;
    std::string OrangeBubbleSprite;

    /// The colour's sprite name; any other colour logs its error and gives an empty name.
    std::string GetSprite(BubbleColor bubbleColor, quill::Log& log) const;
};
BOOST_DESCRIBE_STRUCT(NormalBubblesColorsSpritesSettings, (),
                      (GreenBubbleSprite, PinkBubbleSprite, BlueBubbleSprite, YellowBubbleSprite,
                       PurpleBubbleSprite, OrangeBubbleSprite))

} // namespace quillmoor
