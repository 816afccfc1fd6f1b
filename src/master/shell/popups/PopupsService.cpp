/*
 * Keeps one dark layer in step with the open popups. Opening and closing adjust the layer before
 * the kit's own work starts, and the closed event catches the endings that did not come through
 * ClosePopup; a shown flag keeps overlapping requests from starting the same clip twice.
 */
#include "master/shell/popups/PopupsService.h"

namespace quillmoor {

PopupsService::PopupsService(quill::Injector& in)
    : QoPopupsService::PopupsService<PopupType>(in), _masterDarkBgViewService(in) {
    _onPopupClosed = OnPopupClosed().connect([this](PopupType) {
        if (!IsAnyPopupOpen()) {
            HideDarkBg();
        }
    });
}

quill::TaskHandle<> PopupsService::OpenPopup(std::shared_ptr<IPopupData> data, IPopupListener& listener) {
    ShowDarkBg();
    return QoPopupsService::PopupsService<PopupType>::OpenPopup(std::move(data), listener);
}

quill::TaskHandle<> PopupsService::ClosePopup(PopupType type) {
    // The popup being closed is left out of the check, as it still counts as open at this point.
    if (!IsAnyOtherPopupStaying(type)) {
        HideDarkBg();
    }
    return QoPopupsService::PopupsService<PopupType>::ClosePopup(type);
}

bool PopupsService::IsAnyOtherPopupStaying(PopupType type) const {
    for (const auto& [open, popup] : _activePopups) {
        // A valid closing handle marks a popup on its way out. If A is already closing when B is
        // closed, A does not hold the layer up.
        if (open != type && !popup.closing.IsValid()) {
            return true;
        }
    }
    return false;
}

void PopupsService::ShowDarkBg() {
    // A layer that is shown already stays as it is rather than fading in again from nothing.
    if (!_isDarkBgShown) {
        // Set as the clip starts, not when it ends, so a second popup opened during the fade-in
        // does not restart it.
        _isDarkBgShown = true;
        (void)_masterDarkBgViewService->AnimateShowDarkBg();
    }
}

void PopupsService::HideDarkBg() {
    if (_isDarkBgShown) {
        _isDarkBgShown = false;
        (void)_masterDarkBgViewService->AnimateHideDarkBg();
    }
}

} // namespace quillmoor
