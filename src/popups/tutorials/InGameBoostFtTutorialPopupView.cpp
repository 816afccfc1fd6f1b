/*
 * Shows the parts that belong to the boost in the popup's data, and its amount. Awake resolves the
 * amount label from the configured paths before ShowPayload writes to it.
 */
#include "popups/tutorials/InGameBoostFtTutorialPopupView.h"

#include <fmt/format.h>

namespace quillmoor {

void InGameBoostFtTutorialPopupView::Configure(const Props& props) {
    TutorialPopupView::Configure(props);
    _props = props;
}

void InGameBoostFtTutorialPopupView::Awake() {
    TutorialPopupView::Awake();
    _amountLabel = Part<quill::Label>(_props.amountLabel);
}

void InGameBoostFtTutorialPopupView::ShowPayload(const InGameBoostFtTutorialPopupData& data) {
    // Each list is switched on or off by its own comparison, so a LINE_BOOST shows lineObjects and
    // hides the other three.
    ShowParts(_props.lineObjects, data.BoostType == InGameBoostType::LINE_BOOST);
    ShowParts(_props.cellObjects, data.BoostType == InGameBoostType::REMOVE_ONE_CELL_BOOST);
    ShowParts(_props.columnObjects, data.BoostType == InGameBoostType::COLUMN_BOOST);
    ShowParts(_props.fillPowerUpObjects, data.BoostType == InGameBoostType::FILL_POWER_UP_BOOST);
    if (quill::Label* amount = _amountLabel.Get()) {
        amount->SetText(fmt::format("{}", data.BoostAmount));
    }
}

} // namespace quillmoor
