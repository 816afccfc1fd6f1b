/*
 * Asks for confirmation before a level is left and shows the text that fits the player's lives.
 * Awake turns the configured paths into references, so Configure has to run before it;
 * InitializeView then picks the container, sets the title and informs the listener. No life is
 * taken here: the end button only reports the click.
 */
#include "popups/level/QuitLevelConfirmationPopupView.h"

#include "popups/level/LevelPopupParts.h"

namespace quillmoor {

void QuitLevelConfirmationPopupView::Configure(const Props& props) {
    QuillmoorPopupPopupViewBase::Base::Configure(props);
    _props = props;
}

void QuitLevelConfirmationPopupView::Awake() {
    QuillmoorPopupPopupViewBase::Awake();
    _levelTitle = Part<quill::Label>(_props.levelTitle);
    _unlimitedLifeContainer = PartNode(_props.unlimitedLifeContainer);
    _limitedLifeContainer = PartNode(_props.limitedLifeContainer);
    _xButton = Part<quill::Button>(_props.xButton);
    _keepPlayingButton = Part<quill::Button>(_props.keepPlayingButton);
    _endLevelButton = Part<quill::Button>(_props.endLevelButton);
}

void QuitLevelConfirmationPopupView::InitializeView() {
    // Read when the view is initialized, so a change in the unlimited state while the popup is
    // open does not switch the containers.
    const bool unlimited = _life->HasInfinityLife();
    ShowPart(_unlimitedLifeContainer, unlimited);
    ShowPart(_limitedLifeContainer, !unlimited);
    if (quill::Label* title = _levelTitle.Get()) {
        title->SetText(LevelTitle(PopupData()->LevelData.levelNumber));
    }
    if (QuitLevelConfirmationPopupListenerBase* listener = PopupListener()) {
        listener->OnPopupOpen();
    }
}

void QuitLevelConfirmationPopupView::RegisterListenerMethods() {
    // The cross and the keep-playing button report through separate methods, so the listener can
    // tell them apart.
    AddClickHandler(_xButton,
                    [](QuitLevelConfirmationPopupListenerBase& listener) { listener.OnExitPopupClick(); });
    AddClickHandler(_keepPlayingButton,
                    [](QuitLevelConfirmationPopupListenerBase& listener) { listener.OnKeepPlayingClick(); });
    AddClickHandler(_endLevelButton,
                    [](QuitLevelConfirmationPopupListenerBase& listener) { listener.OnExitLevelClick(); });
}

} // namespace quillmoor
