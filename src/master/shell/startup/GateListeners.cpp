/*
 * Carries out popup button clicks through injected services; consent is recorded before its popup
 * closes, because start-up resumes on that closing.
 */
#include "master/shell/startup/GateListeners.h"

namespace quillmoor {

void GdprPopupListener::OnAgreeClick() {
    _consents->SetUserAgreedToGdpr();
    (void)_popups->ClosePopup(quillmoor::PopupType::GdprPopup);
}

void ForceUpdatePopupListener::OnUpdateClicked() {
    if (const ProjectConfigurationBase* configuration = _configurations->Configuration(*_log)) {
        _browser->OpenUrl(configuration->GooglePlayStoreUrl);
    }
}

} // namespace quillmoor
