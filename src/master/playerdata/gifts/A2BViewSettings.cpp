/*
 * Chooses how many sprites a reward's flight has and how large they are, by kind of item. Both
 * methods read only the settings and the given reward or kind, and report an unhandled kind to the
 * log that the caller passes in.
 */
#include "master/playerdata/gifts/A2BViewSettings.h"

#include "engine/content/Record.h"

#include <algorithm>
#include <cmath>

namespace quillmoor {

int A2BViewSettings::RewardParticlesCount(const AmountedSku& reward, quill::Log& log) const {
    switch (reward.SkuType) {
    case SkuType::COIN: {
        // Only full groups count: with a denominator of 10, 35 coins give 3 sprites and 5 coins
        // give none.
        const float perSprite =
            std::floor(reward.Amount / static_cast<float>(CoinsRewardParticlesDenominator));
        // The cap is applied while the value is still a float, so a huge amount is cut down before
        // the conversion to int.
        return static_cast<int>(std::min(perSprite, static_cast<float>(MaximumCoinsRewardParticles)));
    }
    case SkuType::UNLIMITED_LIFE_MINUTES:
    case SkuType::FILL_POWER_UP_BOOST:
    case SkuType::LINE_BOOST:
    case SkuType::COLUMN_BOOST:
    case SkuType::REMOVE_ONE_CELL_BOOST:
        return 1;
    case SkuType::NONE:
        break;
    }
    log.Error("Not familiar with sku type: {}", quill::EnumName(reward.SkuType));
    return 0;
}

glm::vec2 A2BViewSettings::RewardSize(SkuType type, quill::Log& log) const {
    switch (type) {
    case SkuType::COIN:
        return CoinsRewardSize;
    case SkuType::UNLIMITED_LIFE_MINUTES:
        return LifeRewardSize;
    case SkuType::COLUMN_BOOST:
        return BoostColumnRewardSize;
    case SkuType::LINE_BOOST:
        return BoostLineRewardSize;
    case SkuType::REMOVE_ONE_CELL_BOOST:
        return BoostRemoveCellRewardSize;
    case SkuType::FILL_POWER_UP_BOOST:
        return BoostFillPowerUpRewardSize;
    case SkuType::NONE:
        break;
    }
    // A gift's flight also asks for the sprite count and the sprite, so one item of kind NONE logs
    // this message three times.
    log.Error("Not familiar with sku type: {}", quill::EnumName(type));
    return glm::vec2{0.0f};
}

} // namespace quillmoor
