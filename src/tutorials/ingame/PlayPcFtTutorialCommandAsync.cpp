/*
 * Presents a power character in a popup; the character set through SetPc decides both the popup's
 * data and which tutorial type is checked.
 */
#include "tutorials/ingame/PlayPcFtTutorialCommandAsync.h"

#include "tutorials/ingame/PcTutorialTypes.h"
#include "tutorials/ingame/TutorialSteps.h"

namespace quillmoor {

TutorialType PlayPcFtTutorialCommandAsync::GetTutorialType() const {
    return PcFtTutorialType(_pcType, *_log);
}

quill::Task<bool> PlayPcFtTutorialCommandAsync::ShouldPlayTutorial() {
    const LevelData* level = _level->CurrentLevelData();
    // The level tests come first, so below the minimum level the character is not even mapped to a
    // tutorial type.
    co_return level != nullptr && level->levelNumber >= _settings->MinimumLevelForPowerBarTutorial &&
        !IsTutorialFinished(GetTutorialType());
}

quill::Task<> PlayPcFtTutorialCommandAsync::PlayTutorial() {
    const LevelData* level = _level->CurrentLevelData();
    // Level 1 has no power bar to present; the character is only recorded as met.
    if (level == nullptr || level->levelNumber == 1) {
        co_return;
    }
    co_await OpenPopupAndWaitForClose(*_popups, std::make_shared<PcFtTutorialPopupData>(_pcType), *_listener);
}

} // namespace quillmoor
