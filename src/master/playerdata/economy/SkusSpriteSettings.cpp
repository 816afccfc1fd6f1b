/*
 * Picks the configured sprite name for a kind of item and looks it up in the sprite store at each
 * call, keeping no sprite itself.
 */
#include "master/playerdata/economy/SkusSpriteSettings.h"

#include "engine/content/Record.h"

namespace quillmoor {

const quill::Sprite* SkusSpriteSettings::GetSprite(SkuType type) const {
    switch (type) {
    case SkuType::COIN:
        return _sprites.Find(_names.Coin);
    case SkuType::UNLIMITED_LIFE_MINUTES:
        return _sprites.Find(_names.UnlimitedLife);
    case SkuType::LINE_BOOST:
        return _sprites.Find(_names.BoostLine);
    case SkuType::REMOVE_ONE_CELL_BOOST:
        return _sprites.Find(_names.BoostRemoveCell);
    case SkuType::COLUMN_BOOST:
        return _sprites.Find(_names.BoostColumn);
    case SkuType::FILL_POWER_UP_BOOST:
        return _sprites.Find(_names.BoostFillPowerUp);
    // Without a default label, a compiler that checks enum switches can point out a kind added
    // later but not handled here.
    case SkuType::NONE:
        break;
    }
    _log.Error("Not familiar with sku type: {}", quill::EnumName(type));
    return nullptr;
}

} // namespace quillmoor
