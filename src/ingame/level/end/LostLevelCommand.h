#pragma once

#include "commands/CommandImmediate.h"
#include "core/LostTrigger.h"
#include "engine/injection/Container.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/end/IInGameAnalyticsService.h"
#include "ingame/level/missions/IMissionDataProvider.h"
#include "ingame/level/popups/IInGamePopupListeners.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/popups/IPopupsService.h"

namespace quillmoor {

/// Ends a level as lost: reports why, plays the lost sound and, for a loss on the board, opens the lost
/// popup with how far each mission element had come. A player who quit gets no popup.
class LostLevelCommand final : public Marrowfield::Commands::CommandImmediate<LostLevelCommand> {
public:
    explicit LostLevelCommand(quill::Injector& in)
        : _state(in), _missions(in), _analytics(in), _audio(in), _popups(in), _level(in), _lostListener(in) {}

    LostLevelCommand& SetTrigger(LostTrigger trigger) {
        _trigger = trigger;
        return *this;
    }

    void Execute() override;

private:
    quill::Injected<IInGameStateActionsService> _state;
    quill::Injected<IMissionDataProvider> _missions;
    quill::Injected<IInGameAnalyticsService> _analytics;
    quill::Injected<IAudioManager> _audio;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<ILevelDataProvider> _level;
    quill::Injected<ILostLevelPopupListener> _lostListener;
    LostTrigger _trigger = LostTrigger::NONE;
};

} // namespace quillmoor
