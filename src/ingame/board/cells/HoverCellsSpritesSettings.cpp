/*
 * Maps a bubble colour to the sprite name held in the settings record, with a logged error and an
 * empty name for a colour that has none.
 */
#include "ingame/board/cells/HoverCellsSpritesSettings.h"

#include "engine/content/Record.h"
#include "engine/core/Log.h"

namespace quillmoor {

std::string HoverCellsSpritesSettings::GetSprite(BubbleColor bubbleColor, quill::Log& log) const {
    switch (bubbleColor) {
    case BubbleColor::YELLOW:
        return YellowPaintHoverCellSprite;
    case BubbleColor::BLUE:
        return BluePaintHoverCellSprite;
    case BubbleColor::PINK:
        return PinkPaintHoverCellSprite;
    case BubbleColor::ORANGE:
        return OrangePaintHoverCellSprite;
    case BubbleColor::GREEN:
        return GreenPaintHoverCellSprite;
    case BubbleColor::PURPLE:
        return PurplePaintHoverCellSprite;
    // Listed without a sprite, it shares the error below with values outside the enum.
    case BubbleColor::NA:
        break;
    }
    log.Error("Not familiar with bubble color: {}", quill::EnumName(bubbleColor));
    return {};
}

} // namespace quillmoor
