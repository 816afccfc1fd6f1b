#include "ingame/level/end/PrePartyWinLevelCommand.h"

#include "ingame/level/end/InGameAnalyticsEvents.h"

namespace quillmoor {

void PrePartyWinLevelCommand::Execute() {
    _analytics->SendEvent(LevelWinAnalyticsEvent{});
    _audio->Play(SoundNameType::LEVEL_COMPLETED_SOUND);
    // The party lives in the scene's scope; the move that won goes on closing meanwhile.
    (void)_party->Create()->Execute();
}

} // namespace quillmoor
