#pragma once

#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/popups/TutorialPopupListeners.h"
#include "tutorials/InGameTutorialSettings.h"
#include "tutorials/framework/TutorialCommandBaseAsync.h"

namespace quillmoor {

/// From the power-bar level on, the first level with a given power character opens the popup that
/// presents it; once per character in the player's life.
class PlayPcFtTutorialCommandAsync final : public TutorialCommandBaseAsync<PlayPcFtTutorialCommandAsync> {
public:
    explicit PlayPcFtTutorialCommandAsync(quill::Injector& in)
        : TutorialCommandBaseAsync(in), _level(in), _settings(in), _popups(in), _listener(in), _log(in) {}

    PlayPcFtTutorialCommandAsync& SetPc(PcType pc) {
        _pcType = pc;
        return *this;
    }

protected:
    TutorialType GetTutorialType() const override;
    quill::Task<bool> ShouldPlayTutorial() override;
    quill::Task<> PlayTutorial() override;

private:
    quill::Injected<ILevelDataProvider> _level;
    quill::Injected<InGameTutorialSettings> _settings;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<IPcFtTutorialPopupListener> _listener;
    quill::Injected<quill::Log> _log;
    PcType _pcType = PcType::NONE;
};

} // namespace quillmoor
