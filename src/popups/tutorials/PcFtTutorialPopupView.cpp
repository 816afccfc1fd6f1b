#include "popups/tutorials/PcFtTutorialPopupView.h"

namespace quillmoor {

void PcFtTutorialPopupView::Configure(const Props& props) {
    TutorialPopupView::Configure(props);
    _props = props;
}

void PcFtTutorialPopupView::ShowPayload(const PcFtTutorialPopupData& data) {
    // The ice character's power-up is the missile; a level without a character shows none of them.
    ShowParts(_props.fireObjects, data.PcType == PcType::FIRE);
    ShowParts(_props.colorDestroyerObjects, data.PcType == PcType::COLOR_DESTROYER);
    ShowParts(_props.iceObjects, data.PcType == PcType::MISSILE);
}

} // namespace quillmoor
