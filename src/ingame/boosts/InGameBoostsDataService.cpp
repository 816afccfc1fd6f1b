/*
 * Answers what the game asks about a boost from one constant table, joined with the player's
 * inventory, finished tutorials and a remote flag. `Row` is the gate for every lookup: a boost
 * without a row counts as unknown and yields zero, `NONE` or false. Inventory items are not in the
 * table but are computed from the boost's enum value.
 */
#include "ingame/boosts/InGameBoostsDataService.h"

#include "engine/content/Record.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quillmoor {

namespace {
/// Each boost's inventory item is its own value plus this.
constexpr std::int32_t SKU_OFFSET_FROM_BOOST = 3;

struct BoostRow {
    InGameBoostType boost;
    TutorialType unlockingTutorial;
};
constexpr std::array<BoostRow, 4> BOOSTS{{
    {InGameBoostType::FILL_POWER_UP_BOOST, TutorialType::FILL_POWER_UP_BOOST_FT},
    {InGameBoostType::LINE_BOOST, TutorialType::REMOVE_LINE_BOOST_FT},
    {InGameBoostType::COLUMN_BOOST, TutorialType::REMOVE_COLUMN_BOOST_FT},
    {InGameBoostType::REMOVE_ONE_CELL_BOOST, TutorialType::REMOVE_CELL_BOOST_FT},
}};

const BoostRow* Row(InGameBoostType boost) {
    const auto row = std::find_if(BOOSTS.begin(), BOOSTS.end(),
                                  [boost](const BoostRow& candidate) { return candidate.boost == boost; });
    return row == BOOSTS.end() ? nullptr : &*row;
}
} // namespace

std::int32_t InGameBoostsDataService::GetBoostInventoryAmount(InGameBoostType boost) const {
    if (Row(boost) == nullptr) {
        _log->Error("Not familiar boost type {}", quill::EnumName(boost));
        return 0;
    }
    // Fractions are dropped, not rounded: an amount of 2.9 counts as 2 boosts.
    return static_cast<std::int32_t>(std::trunc(_inventory->GetAmount(GetSkuType(boost))));
}

SkuType InGameBoostsDataService::GetSkuType(InGameBoostType boost) const {
    if (Row(boost) == nullptr) {
        _log->Error("Not familiar boost type {}", quill::EnumName(boost));
        return SkuType::NONE;
    }
    // A boost of value 1 maps to item 4. Both enums must keep this fixed distance for all four
    // boosts.
    return static_cast<SkuType>(static_cast<std::int32_t>(boost) + SKU_OFFSET_FROM_BOOST);
}

InGameBoostType InGameBoostsDataService::GetBoostType(SkuType sku) const {
    // The shifted value may match no boost, so it counts only with a row in the table. Other items
    // give `NONE` without a log.
    const auto boost = static_cast<InGameBoostType>(static_cast<std::int32_t>(sku) - SKU_OFFSET_FROM_BOOST);
    return Row(boost) != nullptr ? boost : InGameBoostType::NONE;
}

bool InGameBoostsDataService::ShouldActivateBoost(InGameBoostType boost) const {
    // With the flag off all boosts stay locked, whatever tutorials are finished.
    if (!_remoteSettings->IsFeatureFlagOn) {
        return false;
    }
    const TutorialType tutorial = GetTutorialType(boost);
    const auto& finished = _tutorials->FinishedTutorials;
    // The `NONE` test keeps an unknown boost locked even if the finished list held that value.
    return tutorial != TutorialType::NONE &&
           std::find(finished.begin(), finished.end(), tutorial) != finished.end();
}

TutorialType InGameBoostsDataService::GetTutorialType(InGameBoostType boost) const {
    if (const BoostRow* row = Row(boost)) {
        return row->unlockingTutorial;
    }
    _log->Error("Not familiar with boost type {}", quill::EnumName(boost));
    return TutorialType::NONE;
}

} // namespace quillmoor
