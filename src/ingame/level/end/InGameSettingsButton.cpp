/*
 * Connects the button's click to a pause popup built from the current level, with the injected
 * pause listener receiving its outcome.
 */
#include "ingame/level/end/InGameSettingsButton.h"

#include "ingame/level/hud/HudParts.h"
#include "popups/level/PauseLevelPopupView.h"

namespace quillmoor {

void InGameSettingsButton::Start() {
    // A repeated start keeps one handler.
    _click.disconnect();
    if (quill::Button* button = FindHudPart<quill::Button>(*this, "InGameSettingsButton", _props.button)) {
        _click = button->OnClick.connect([this] { OnClick(); });
    }
}

void InGameSettingsButton::OnClick() {
    const LevelData* level = _level->CurrentLevelData();
    // Without a level there is no popup data to build, so the click is ignored.
    if (level == nullptr) {
        return;
    }
    (void)_popups->OpenPopup(std::make_shared<PauseLevelPopupData>(*level), *_pauseListener);
}

} // namespace quillmoor
