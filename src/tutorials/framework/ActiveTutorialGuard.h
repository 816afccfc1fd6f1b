#pragma once

#include "tutorials/framework/TutorialActionsService.h"

namespace quillmoor {

/// Holds the active-tutorial slot for one tutorial's play step. `Release` clears the slot as a finished
/// tutorial does. A guard dropped unreleased (its tutorial failed, or the tutorial's scene unloaded and
/// its frame went at the end of the frame) clears the slot only while the slot still names its
/// tutorial, so that it never takes the slot from a tutorial that wrote it since.
class ActiveTutorialGuard {
public:
    ActiveTutorialGuard(ITutorialActionsService& actions, const ITutorialServiceDataProvider& data,
                        TutorialType tutorial)
        : _actions(&actions), _data(&data), _tutorial(tutorial) {
        _actions->SetActiveTutorial(tutorial);
    }
    ActiveTutorialGuard(const ActiveTutorialGuard&) = delete;
    ActiveTutorialGuard& operator=(const ActiveTutorialGuard&) = delete;
    ~ActiveTutorialGuard() {
        if (_actions != nullptr && _data->ActiveTutorial() == _tutorial) {
            _actions->SetActiveTutorial(TutorialType::NONE);
        }
    }

    /// Clears the slot, whoever holds it now: the last tutorial to end leaves it empty.
    void Release() {
        if (_actions != nullptr) {
            _actions->SetActiveTutorial(TutorialType::NONE);
            _actions = nullptr;
        }
    }

private:
    ITutorialActionsService* _actions;
    const ITutorialServiceDataProvider* _data;
    TutorialType _tutorial;
};

} // namespace quillmoor
