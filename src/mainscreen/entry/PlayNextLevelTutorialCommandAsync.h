#pragma once

#include "tutorials/framework/TutorialCommandBaseAsync.h"

namespace quillmoor {

/// The tutorial of coming back to the main screen. It shows nothing: its record marks that the player
/// has once returned from a level, which the level start and the level popups read.
class PlayNextLevelTutorialCommandAsync final
    : public TutorialCommandBaseAsync<PlayNextLevelTutorialCommandAsync> {
public:
    using TutorialCommandBaseAsync::TutorialCommandBaseAsync;

protected:
    TutorialType GetTutorialType() const override { return TutorialType::NEXT_LEVEL; }
    quill::Task<bool> ShouldPlayTutorial() override { co_return true; }
    quill::Task<> PlayTutorial() override { return quill::CompletedTask(); }
};

} // namespace quillmoor
