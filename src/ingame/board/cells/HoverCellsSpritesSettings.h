#pragma once

#include "core/BubbleColor.h"

#include <boost/describe.hpp>
#include <string>

namespace quill {
class Log;
}

namespace quillmoor {

/// The background sprite of a paint hover cell for each colour it paints.
struct HoverCellsSpritesSettings {
    /// Every field is checked against the atlases when the settings load.
    static constexpr bool NAMES_SPRITES = true;

    std::string YellowPaintHoverCellSprite;
    std::string BluePaintHoverCellSprite;
    std::string PinkPaintHoverCellSprite;
    std::string OrangePaintHoverCellSprite;
    std::string GreenPaintHoverCellSprite;
    std::string PurplePaintHoverCellSprite;

    /// The colour's sprite name; any other colour logs its error and gives an empty name.
    std::string GetSprite(BubbleColor bubbleColor, quill::Log& log) const;
};
BOOST_DESCRIBE_STRUCT(HoverCellsSpritesSettings, (),
                      (YellowPaintHoverCellSprite, BluePaintHoverCellSprite, PinkPaintHoverCellSprite,
                       OrangePaintHoverCellSprite, GreenPaintHoverCellSprite, PurplePaintHoverCellSprite))

} // namespace quillmoor
