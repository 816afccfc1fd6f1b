/*
 * Shows the leafs popup on a level whose mission includes a COLLECT_LEAFS element, unless the
 * tutorial is already finished.
 */
#include "tutorials/ingame/PlayLeafsMissionFtCommandAsync.h"

#include "tutorials/ingame/TutorialSteps.h"

namespace quillmoor {

quill::Task<bool> PlayLeafsMissionFtCommandAsync::ShouldPlayTutorial() {
    // The level may be null: HasMissionElement then answers false.
    co_return HasMissionElement(_level->CurrentLevelData(), MissionElementType::COLLECT_LEAFS) &&
        !IsTutorialFinished(GetTutorialType());
}

quill::Task<> PlayLeafsMissionFtCommandAsync::PlayTutorial() {
    co_await OpenPopupAndWaitForClose(*_popups, std::make_shared<LeafsMissionFtTutorialPopupData>(),
                                      *_listener);
}

} // namespace quillmoor
