#include "core/BoardElementsSpritesProvider.h"

#include "engine/content/Record.h"

namespace quillmoor {

void BoardElementsSpritesProvider::EnsureInitialized() {
    if (_hasInitialized) {
        return;
    }
    // Set before the lookups, so they are made once only: a sprite not found now stays null for
    // the life of this object.
    _hasInitialized = true;
    const auto load = [this](const char* path) { return _sprites->Find(path); };
    _naBubble = load("BubbleSprites/bubble_NA");
    _yellowBubble = load("BubbleSprites/bubble_yellow");
    _orangeBubble = load("BubbleSprites/bubble_orange");
    _blueBubble = load("BubbleSprites/bubble_blue");
    _pinkBubble = load("BubbleSprites/bubble_pink");
    _greenBubble = load("BubbleSprites/bubble_green");
    _purpleBubble = load("BubbleSprites/bubble_purple");
    _keyBubble = load("BubbleSprites/bubble_key");
    _smallBomb = load("BubbleSprites/bomb_small");
    _mediumBomb = load("BubbleSprites/bomb_medium");
    _largeBomb = load("BubbleSprites/bomb_large");
    _firePowerUpAim = load("AimPowerUp/FireBubbleAim");
    _icePowerUpAim = load("AimPowerUp/IceBubbleAim");
    _colorDestroyerPowerUpAim = load("AimPowerUp/ColorDestroyerBubbleAim");
    _yellowBubblesSpawnerCell = load("Cells/bubble_yellow_spawner_cell");
    _orangeBubblesSpawnerCell = load("Cells/bubble_orange_spawner_cell");
    _blueBubblesSpawnerCell = load("Cells/bubble_blue_spawner_cell");
    _pinkBubblesSpawnerCell = load("Cells/bubble_pink_spawner_cell");
    _greenBubblesSpawnerCell = load("Cells/bubble_green_spawner_cell");
    _purpleBubblesSpawnerCell = load("Cells/bubble_purple_spawner_cell");
    _leafsSpawnerCell = load("Cells/leafs_spawner_cell");
    _leafMissionItem = load("Cells/LeafOfHoverCell");
}

// The array must follow the order green, pink, blue, yellow, purple, orange; YELLOW, for example,
// takes byColor[3]. NA is an expected value and gives the NA bubble without a log entry, while a
// value outside the enum falls past the switch and is logged.
const quill::Sprite* BoardElementsSpritesProvider::ColorSprite(BubbleColor color,
                                                               const quill::Sprite* const (&byColor)[6]) {
    switch (color) {
    case BubbleColor::GREEN:
        return byColor[0];
    case BubbleColor::PINK:
        return byColor[1];
    case BubbleColor::BLUE:
        return byColor[2];
    case BubbleColor::YELLOW:
        return byColor[3];
    case BubbleColor::PURPLE:
        return byColor[4];
    case BubbleColor::ORANGE:
        return byColor[5];
    case BubbleColor::NA:
        return _naBubble;
    }
    _log->Error("Not familiar with bubble color: " + quill::EnumName(color));
    return _naBubble;
}

// Colour counts only for NORMAL and bomb type only for BOMB, so a KEY bubble gets the same sprite
// whatever the other two arguments say.
const quill::Sprite* BoardElementsSpritesProvider::GetBubbleSprite(BubbleType type, BubbleColor color,
                                                                   BombType bombType) {
    EnsureInitialized();
    switch (type) {
    case BubbleType::NORMAL:
        // The braces make a temporary array that lasts until the call returns; what comes back is
        // a copy of one element, so nothing refers to the array afterwards.
        return ColorSprite(
            color, {_greenBubble, _pinkBubble, _blueBubble, _yellowBubble, _purpleBubble, _orangeBubble});
    case BubbleType::BOMB:
        switch (bombType) {
        case BombType::SMALL:
            return _smallBomb;
        case BombType::MEDUME:
            return _mediumBomb;
        case BombType::LARGE:
            return _largeBomb;
        // Also reached by BombType::NA, so a BOMB without a size is logged and drawn as a small
        // one.
        default:
            _log->Error("Not familiar with bomb type: " + quill::EnumName(bombType));
            return _smallBomb;
        }
    case BubbleType::KEY:
        return _keyBubble;
    }
    _log->Error("Not familiar with bubble type: " + quill::EnumName(type));
    return _naBubble;
}

const quill::Sprite* BoardElementsSpritesProvider::GetPowerUpAimSprite(PcType pcType) {
    EnsureInitialized();
    switch (pcType) {
    case PcType::FIRE:
        return _firePowerUpAim;
    case PcType::MISSILE:
        return _icePowerUpAim;
    case PcType::COLOR_DESTROYER:
        return _colorDestroyerPowerUpAim;
    // Other characters get the NA bubble with no error logged, unlike the unknown types and
    // colours elsewhere in this class.
    default:
        return _naBubble;
    }
}

const quill::Sprite* BoardElementsSpritesProvider::LeafMissionItem() {
    EnsureInitialized();
    return _leafMissionItem;
}

const quill::Sprite* BoardElementsSpritesProvider::GetBubblesSpawnerCellSprite(BubbleType type,
                                                                               BubbleColor color) {
    EnsureInitialized();
    // Only NORMAL bubbles have spawner cells, one for each of the six colours. BOMB and KEY are
    // logged and get the NA bubble, which is a bubble sprite and not a cell.
    if (type != BubbleType::NORMAL) {
        _log->Error("Not familiar with bubble type: " + quill::EnumName(type));
        return _naBubble;
    }
    return ColorSprite(color,
                       {_greenBubblesSpawnerCell, _pinkBubblesSpawnerCell, _blueBubblesSpawnerCell,
                        _yellowBubblesSpawnerCell, _purpleBubblesSpawnerCell, _orangeBubblesSpawnerCell});
}

const quill::Sprite* BoardElementsSpritesProvider::GetLeafsSpawnerCellSprite() {
    EnsureInitialized();
    return _leafsSpawnerCell;
}

} // namespace quillmoor
