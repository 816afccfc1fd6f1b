/*
 * Tells the gift sequence of the base class which element of the main screen an item of a given
 * kind flies to.
 */
#include "mainscreen/gifts/PlayAndRewardInMainScreenCommandAsync.h"

#include "engine/content/Record.h"

namespace quillmoor {

QoA2BService::A2BTargetRef PlayAndRewardInMainScreenCommandAsync::GetA2BTargetPosition(SkuType type) {
    switch (type) {
    case SkuType::FILL_POWER_UP_BOOST:
    case SkuType::LINE_BOOST:
    case SkuType::COLUMN_BOOST:
    case SkuType::REMOVE_ONE_CELL_BOOST:
        return _buttons->StartLevelButtonA2BTarget();
    case SkuType::COIN:
        return _upperBars->GetA2BTarget(UpperBarType::COINS);
    case SkuType::UNLIMITED_LIFE_MINUTES:
        return _upperBars->GetA2BTarget(UpperBarType::LIFE);
    case SkuType::NONE:
        break;
    }
    // NONE and values without a case of their own end up here, and the caller gets a
    // default-constructed target after the error.
    _log->Error("Not familiar with sku type: {}", quill::EnumName(type));
    return {};
}

} // namespace quillmoor
