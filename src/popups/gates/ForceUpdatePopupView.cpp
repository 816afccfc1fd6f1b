/*
 * Looks up the popup's one button from its configured path and routes the click to the listener,
 * which also hears when the popup opens; nothing here decides how the update is reached.
 */
#include "popups/gates/ForceUpdatePopupView.h"

namespace quillmoor {

void ForceUpdatePopupView::Configure(const Props& props) {
    QuillmoorPopupPopupViewBase::Base::Configure(props);
    _props = props;
}

void ForceUpdatePopupView::Awake() {
    QuillmoorPopupPopupViewBase::Awake();
    _updateButton = Part<quill::Button>(_props.updateButton);
}

void ForceUpdatePopupView::InitializeView() {
    if (ForceUpdatePopupListenerBase* listener = PopupListener()) {
        listener->OnPopupOpen();
    }
}

void ForceUpdatePopupView::RegisterListenerMethods() {
    AddClickHandler(_updateButton,
                    [](ForceUpdatePopupListenerBase& listener) { listener.OnUpdateClicked(); });
}

} // namespace quillmoor
