/*
 * Maps a bubble colour to its designer-set tint through a plain switch, so a colour added to the
 * enum shows white until it has both a field and a case here.
 */
#include "ingame/shooting/BubblesColorsViewSettings.h"

namespace quillmoor {

quill::Color BubblesColorsViewSettings::GetColor(BubbleColor color) const {
    switch (color) {
    case BubbleColor::PINK:
        return PinkBubbleColor;
    case BubbleColor::BLUE:
        return BlueBubbleColor;
    case BubbleColor::PURPLE:
        return PurpleBubbleColor;
    case BubbleColor::YELLOW:
        return YellowBubbleColor;
    case BubbleColor::GREEN:
        return GreenBubbleColor;
    case BubbleColor::ORANGE:
        return OrangeBubbleColor;
    default:
        return quill::Color::White();
    }
}

} // namespace quillmoor
