/*
 * Looks up two buttons, announces the opening to the listener and turns each click into a listener
 * call. The paths stored by Configure are read in Awake, and click handlers are added to the
 * buttons found there; a button that was not found gets no handler.
 */
#include "popups/economy/OutOfContentPopupView.h"

namespace quillmoor {

void OutOfContentPopupView::Configure(const Props& props) {
    QuillmoorPopupPopupViewBase::Base::Configure(props);
    _props = props;
}

void OutOfContentPopupView::Awake() {
    QuillmoorPopupPopupViewBase::Awake();
    _checkForUpdateButton = Part<quill::Button>(_props.checkForUpdateButton);
    _closeButton = Part<quill::Button>(_props.closeButton);
}

void OutOfContentPopupView::InitializeView() {
    if (OutOfContentPopupListenerBase* listener = PopupListener()) {
        listener->OnPopupOpen();
    }
}

void OutOfContentPopupView::RegisterListenerMethods() {
    AddClickHandler(_checkForUpdateButton,
                    [](OutOfContentPopupListenerBase& listener) { listener.OnCheckForUpdateClicked(); });
    AddClickHandler(_closeButton,
                    [](OutOfContentPopupListenerBase& listener) { listener.OnClosePopupClicked(); });
}

} // namespace quillmoor
