#pragma once

#include "core/TutorialType.h"
#include "engine/injection/Container.h"

namespace quillmoor {

/// The single active-tutorial slot, read: `NONE` while no tutorial plays. Every tutorial waits while
/// it holds another.
class ITutorialServiceDataProvider {
public:
    virtual ~ITutorialServiceDataProvider() = default;
    virtual TutorialType ActiveTutorial() const = 0;
};

/// The active-tutorial slot, written; any value may follow any other.
class ITutorialServiceDataSetter : public ITutorialServiceDataProvider {
public:
    virtual void SetActiveTutorial(TutorialType tutorial) = 0;
};

/// Holds the active-tutorial slot for the whole run; a scene change leaves it as it is.
class TutorialDataService final : public ITutorialServiceDataSetter {
public:
    explicit TutorialDataService(quill::Injector&) {}

    TutorialType ActiveTutorial() const override { return _activeTutorial; }
    void SetActiveTutorial(TutorialType tutorial) override { _activeTutorial = tutorial; }

private:
    TutorialType _activeTutorial = TutorialType::NONE;
};

} // namespace quillmoor
