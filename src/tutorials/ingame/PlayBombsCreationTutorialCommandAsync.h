#pragma once

#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/popups/TutorialPopupListeners.h"
#include "tutorials/InGameTutorialSettings.h"
#include "tutorials/framework/TutorialCommandBaseAsync.h"

namespace quillmoor {

/// Once levels with bombs are reached, a popup tells how bombs are made. Started by the level start and
/// by every tap on the shooter that switches the bubbles; once recorded, a start does nothing.
class PlayBombsCreationTutorialCommandAsync final
    : public TutorialCommandBaseAsync<PlayBombsCreationTutorialCommandAsync> {
public:
    explicit PlayBombsCreationTutorialCommandAsync(quill::Injector& in)
        : TutorialCommandBaseAsync(in), _listener(in), _popups(in), _level(in), _settings(in) {}

protected:
    TutorialType GetTutorialType() const override { return TutorialType::BOMBS_CREATION; }
    quill::Task<bool> ShouldPlayTutorial() override;
    quill::Task<> PlayTutorial() override;

private:
    quill::Injected<IBombsCreationTutorialPopupListener> _listener;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<ILevelDataProvider> _level;
    quill::Injected<InGameTutorialSettings> _settings;
};

} // namespace quillmoor
