#pragma once

#include "core/InputLockService.h"
#include "ingame/level/popups/TutorialPopupListeners.h"
#include "tutorials/framework/TutorialCommandBaseAsync.h"

namespace quillmoor {

/// The game's first lesson, at every start of level 1: the board shown untouched for a moment, then the
/// popup on dragging to aim and releasing to shoot. Input stays locked until the popup has closed.
class PlayTapDragSwitchTutorialCommandAsync final
    : public TutorialCommandBaseAsync<PlayTapDragSwitchTutorialCommandAsync> {
public:
    static constexpr int WAIT_BEFORE_DRAG_POPUP_MILLISECONDS = 1500;

    explicit PlayTapDragSwitchTutorialCommandAsync(quill::Injector& in)
        : TutorialCommandBaseAsync(in), _inputLocks(in), _popups(in), _listener(in) {}

protected:
    TutorialType GetTutorialType() const override { return TutorialType::DRAG_AND_SHOOT; }
    /// The level-start sequence is the only gate: it plays at every start of level 1.
    quill::Task<bool> ShouldPlayTutorial() override { co_return true; }
    quill::Task<> PlayTutorial() override;

private:
    quill::Injected<IInputLockService> _inputLocks;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<IDragTutorialPopupListener> _listener;
};

} // namespace quillmoor
