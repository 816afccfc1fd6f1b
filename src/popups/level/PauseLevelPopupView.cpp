/*
 * Shows the pause popup from live player state: whether the level may be left, and which music and
 * sound icons are lit. Awake resolves the configured paths, and InitializeView draws everything
 * from the progression and settings. The two switches reuse InitializeView to redraw after a
 * click, so it must stay repeatable.
 */
#include "popups/level/PauseLevelPopupView.h"

#include "popups/level/LevelPopupParts.h"

namespace quillmoor {

void PauseLevelPopupView::Configure(const Props& props) {
    QuillmoorPopupPopupViewBase::Base::Configure(props);
    _props = props;
}

void PauseLevelPopupView::Awake() {
    QuillmoorPopupPopupViewBase::Awake();
    _levelTitle = Part<quill::Label>(_props.levelTitle);
    _exitLevelButton = Part<quill::Button>(_props.exitLevelButton);
    _exitLevelLabel = Part<quill::Label>(_props.exitLevelLabel);
    _musicOffIcon = PartNode(_props.musicOffIcon);
    _musicOnIcon = PartNode(_props.musicOnIcon);
    _soundsOffIcon = PartNode(_props.soundsOffIcon);
    _soundsOnIcon = PartNode(_props.soundsOnIcon);
    _xButton = Part<quill::Button>(_props.xButton);
    _musicButton = Part<quill::Button>(_props.musicButton);
    _soundsButton = Part<quill::Button>(_props.soundsButton);
}

void PauseLevelPopupView::InitializeView() {
    // A new player on the first level learns it to the end before leaving is offered.
    const bool mayLeave = _progression->LevelNumber > 1;
    // At level 1 the button is disabled and its label drops to half alpha; from level 2 both are
    // at full strength.
    if (quill::Button* exit = _exitLevelButton.Get()) {
        exit->SetInteractable(mayLeave);
    }
    if (quill::Label* label = _exitLevelLabel.Get()) {
        label->SetAlpha(mayLeave ? 1.0f : EXIT_LEVEL_DISABLED_LABEL_ALPHA);
    }
    const SettingsUserState& settings = *_settings;
    // Each pair gets opposite values, so a template with both icons shows exactly one, and one
    // with only the "off" icon still works.
    ShowPart(_musicOffIcon, !settings.MusicOn);
    ShowPart(_musicOnIcon, settings.MusicOn);
    ShowPart(_soundsOffIcon, !settings.SoundsOn);
    ShowPart(_soundsOnIcon, settings.SoundsOn);
    if (quill::Label* title = _levelTitle.Get()) {
        title->SetText(LevelTitle(PopupData()->LevelData.levelNumber));
    }
    if (PauseLevelPopupListenerBase* listener = PopupListener()) {
        listener->OnPopupOpen();
    }
}

void PauseLevelPopupView::RegisterListenerMethods() {
    AddClickHandler(_exitLevelButton,
                    [](PauseLevelPopupListenerBase& listener) { listener.OnExitLevelClick(); });
    AddClickHandler(_xButton, [](PauseLevelPopupListenerBase& listener) { listener.OnExitPopupClick(); });
    AddClickHandler(_musicButton, [this](PauseLevelPopupListenerBase& listener) {
        // The listener has to change the setting before it returns, because the redraw right after
        // reads it back. The redraw also calls OnPopupOpen again, so that method runs more than
        // once per popup.
        listener.OnMusicFlagClick();
        InitializeView();
    });
    AddClickHandler(_soundsButton, [this](PauseLevelPopupListenerBase& listener) {
        listener.OnSoundFlagClick();
        InitializeView();
    });
}

} // namespace quillmoor
