#pragma once

#include "commands/CommandImmediate.h"
#include "engine/injection/Container.h"
#include "ingame/level/end/IInGameAnalyticsService.h"
#include "ingame/level/end/WinLevelPartyCommandAsync.h"
#include "master/shell/audio/IAudioManager.h"

namespace quillmoor {

/// The moment a level is won: reports the win, plays its sound and starts the end-level party, which
/// has put the level into `WIN_PARTY` by the time this returns.
class PrePartyWinLevelCommand final
    : public Marrowfield::Commands::CommandImmediate<PrePartyWinLevelCommand> {
public:
    explicit PrePartyWinLevelCommand(quill::Injector& in) : _analytics(in), _audio(in), _party(in) {}

    void Execute() override;

private:
    quill::Injected<IInGameAnalyticsService> _analytics;
    quill::Injected<IAudioManager> _audio;
    quill::Injected<WinLevelPartyCommandAsync::Factory> _party;
};

} // namespace quillmoor
