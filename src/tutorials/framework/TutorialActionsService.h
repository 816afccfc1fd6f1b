#pragma once

#include "engine/injection/Container.h"
#include "tutorials/framework/TutorialDataService.h"

namespace quillmoor {

/// Takes and clears the active-tutorial slot; only a tutorial's own run calls it.
class ITutorialActionsService {
public:
    virtual ~ITutorialActionsService() = default;
    virtual void SetActiveTutorial(TutorialType tutorial) = 0;
};

/// Writes the slot through the data service's setter.
class TutorialActionsService final : public ITutorialActionsService {
public:
    explicit TutorialActionsService(quill::Injector& in) : _data(in) {}

    void SetActiveTutorial(TutorialType tutorial) override { _data->SetActiveTutorial(tutorial); }

private:
    quill::Injected<ITutorialServiceDataSetter> _data;
};

} // namespace quillmoor
