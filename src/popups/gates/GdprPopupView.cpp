/*
 * Looks up the three buttons from their configured paths, forwards each click to its own listener
 * method, and tells the listener when the popup opens. No handler here closes the popup or records
 * the agreement; both are left to the listener, so a popup without one does nothing of its own.
 */
#include "popups/gates/GdprPopupView.h"

namespace quillmoor {

void GdprPopupView::Configure(const Props& props) {
    QuillmoorPopupPopupViewBase::Base::Configure(props);
    _props = props;
}

void GdprPopupView::Awake() {
    QuillmoorPopupPopupViewBase::Awake();
    _agreeButton = Part<quill::Button>(_props.agreeButton);
    _privacyPolicyButton = Part<quill::Button>(_props.privacyPolicyButton);
    _termsButton = Part<quill::Button>(_props.termsButton);
}

void GdprPopupView::InitializeView() {
    if (GdprPopupListenerBase* listener = PopupListener()) {
        listener->OnPopupOpen();
    }
}

void GdprPopupView::RegisterListenerMethods() {
    AddClickHandler(_agreeButton, [](GdprPopupListenerBase& listener) { listener.OnAgreeClick(); });
    AddClickHandler(_privacyPolicyButton,
                    [](GdprPopupListenerBase& listener) { listener.OnPrivacyPolicyClick(); });
    AddClickHandler(_termsButton,
                    [](GdprPopupListenerBase& listener) { listener.OnTermsAndConditionsClick(); });
}

} // namespace quillmoor
