/*
 * Turns a tap on a boost button into an activation or a purchase offer. Execute drops the tap if
 * the board is busy, then lets the stock choose between Activate and the out-of-boost command.
 * Both commands need their boost set before Execute, since it starts as NONE.
 */
#include "ingame/boosts/HandleInGameBoostButtonClicked.h"

#include "engine/content/Record.h"

namespace quillmoor {

void HandleOutOfBoostClickedCommand::Execute() {
    const SkuType sku = _boosts->GetSkuType(_boost);
    const GameCoinsPurchaseType purchase = _inventory->GetInternalPurchaseType(sku);
    // Bundle size and price are looked up with the same purchase type, so the popup's amount and
    // cost belong to one offer.
    const auto bundle = static_cast<float>(_coinsStore->GetAmountToInGameBundleOffer(purchase));
    (void)_popups->OpenPopup(
        std::make_shared<SkuPurchasePopupData>(AmountedSku{sku, bundle}, _coinsStore->GetPrice(purchase)),
        *_listener);
}

bool HandleInGameBoostButtonClicked::IsBoardBusy() const {
    return _moves->IsDuringChainReaction() || _moves->IsDuringMove() || _shooter->IsDuringShooting() ||
           _boosts->IsDuringBoostAction();
}

void HandleInGameBoostButtonClicked::Execute() {
    if (IsBoardBusy()) {
        return;
    }
    // Only reads the stock; the activation command takes the boost later, after the target is
    // picked.
    if (_boosts->GetBoostInventoryAmount(_boost) > 0) {
        Activate();
    } else {
        _outOfBoost->Create()->SetBoostId(_boost).Execute();
    }
}

void HandleInGameBoostButtonClicked::Activate() {
    // The activation runs in the level's scope and is not awaited: it ends when the board has settled.
    switch (_boost) {
    case InGameBoostType::FILL_POWER_UP_BOOST:
        (void)_fillPowerUp->Create()->Execute();
        break;
    case InGameBoostType::LINE_BOOST:
        (void)_line->Create()->Execute();
        break;
    case InGameBoostType::COLUMN_BOOST:
        (void)_column->Create()->Execute();
        break;
    case InGameBoostType::REMOVE_ONE_CELL_BOOST:
        (void)_removeCell->Create()->Execute();
        break;
    default:
        _log->Error("Not familiar boost type {}", quill::EnumName(_boost));
        break;
    }
}

} // namespace quillmoor
