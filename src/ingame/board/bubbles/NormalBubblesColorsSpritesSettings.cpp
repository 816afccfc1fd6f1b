/*
 * Maps a bubble colour to its configured sprite name, with a logged error and an empty name as the
 * fallback.
 */
#include "ingame/board/bubbles/NormalBubblesColorsSpritesSettings.h"

#include "engine/content/Record.h"
#include "engine/core/Log.h"

namespace quillmoor {

std::string NormalBubblesColorsSpritesSettings::GetSprite(BubbleColor bubbleColor, quill::Log& log) const {
    switch (bubbleColor) {
    case BubbleColor::GREEN:
        return GreenBubbleSprite;
    case BubbleColor::PINK:
        return PinkBubbleSprite;
    case BubbleColor::BLUE:
        return BlueBubbleSprite;
    case BubbleColor::YELLOW:
        return YellowBubbleSprite;
    case BubbleColor::PURPLE:
        return PurpleBubbleSprite;
    case BubbleColor::ORANGE:
        return OrangeBubbleSprite;
    // NA joins values outside the enum at the error below; having no default label lets compilers
    // warn when a new colour lacks a case.
    case BubbleColor::NA:
        break;
    }
    log.Error("Not familiar with bubble color: {}", quill::EnumName(bubbleColor));
    return {};
}

} // namespace quillmoor
