/*
 * Shows the bombs-creation popup once the current level's number has reached the configured
 * minimum, and completes only after that popup has closed.
 */
#include "tutorials/ingame/PlayBombsCreationTutorialCommandAsync.h"

#include "tutorials/ingame/TutorialSteps.h"

namespace quillmoor {

quill::Task<bool> PlayBombsCreationTutorialCommandAsync::ShouldPlayTutorial() {
    const LevelData* level = _level->CurrentLevelData();
    // The null test must stay ahead of the levelNumber read; with no current level the answer is
    // false.
    co_return !IsTutorialFinished(GetTutorialType()) && level != nullptr &&
        level->levelNumber >= _settings->MinimumLevelForBombsTutorial;
}

quill::Task<> PlayBombsCreationTutorialCommandAsync::PlayTutorial() {
    co_await OpenPopupAndWaitForClose(*_popups, std::make_shared<BombsCreationTutorialPopupData>(),
                                      *_listener);
}

} // namespace quillmoor
