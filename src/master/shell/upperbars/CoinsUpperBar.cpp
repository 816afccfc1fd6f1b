/*
 * Writes the inventory's coin amount into a label found by a configured path. Parts are ensured
 * before each update, and a bar without its label skips the write.
 */
#include "master/shell/upperbars/CoinsUpperBar.h"

#include "QoServices/QoCore/InvariantNumberFormat.h"

namespace quillmoor {

void CoinsUpperBar::Configure(const Props& props) {
    SetParts(props.button, props.a2BTarget);
    _coinsAmountTextPath = props.coinsAmountText;
}

void CoinsUpperBar::ResolveParts() {
    _coinsAmountText = Part<quill::Label>(_coinsAmountTextPath);
}

void CoinsUpperBar::UpdateBar() {
    EnsureParts();
    if (quill::Label* amount = _coinsAmountText.Get()) {
        amount->SetText(InvariantNumberFormat::FormatFloat(_inventoryUserState->GetAmount(SkuType::COIN)));
    }
}

} // namespace quillmoor
