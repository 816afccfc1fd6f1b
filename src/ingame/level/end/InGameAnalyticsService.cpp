/*
 * Gathers a level attempt's figures from the level data and the live counters at the moment an
 * event is sent. Init must run before the first event, since it sets the id and start time that
 * the later events share. Move events are prepared at the shot and sent through the same service
 * at the end of the move.
 */
#include "ingame/level/end/InGameAnalyticsService.h"

#include "engine/content/Record.h"

#include <fmt/format.h>

namespace quillmoor {

void InGameAnalyticsService::Init() {
    _startTime = _clock->UtcNow();
    _levelGuid = _ids->NewId();
}

void InGameAnalyticsService::FillLevelParameters(BaseInGameAnalyticsEvent& event) {
    const LevelData* level = _level->CurrentLevelData();
    event.LevelGuid = _levelGuid;
    event.LevelMissions.clear();
    if (level != nullptr) {
        for (const MissionElementData& element : level->mission.missionElements) {
            event.LevelMissions.push_back(
                fmt::format("{}_{}", quill::EnumName(element.type), element.amount));
        }
    }
    event.PcType = level != nullptr ? quill::EnumName(level->Pc) : std::string{};
    event.TotalMovesAmount = level != nullptr ? level->mission.movesCount : 0;
    event.RemainingMoves = _moves->RemainingMovesCount();
    event.ExplodedElementsAmount = _explosions->TotalExplodedElementsAmount();
    // Fractions are kept: 1500 ms since Init gives 1.5.
    event.LevelDurationSeconds = std::chrono::duration<float>(_clock->UtcNow() - _startTime).count();
    event.TotalPowerUpsAmount = _powerUps->TotalPowerUps();
    event.SwitchedBubblesActionsAmount = _shooter->TotalSwitchBubbleActions();
}

void UserMovesAnalyticsActionsService::SetupStartMoveParameters(PcType powerUp, BubbleColor bubbleColor) {
    _moveEvent.CurrentMoveElementsExplosionsAmount = 0;
    _moveEvent.PowerUpType = powerUp;
    _moveEvent.UsedBubbleColor = quill::EnumName(bubbleColor);
}

void UserMovesAnalyticsActionsService::SendEndMoveAnalytic() {
    // Passed by value, so the level parameters are filled into a copy and the stored event keeps
    // only the move's own fields.
    _analytics->SendEvent(_moveEvent);
}

} // namespace quillmoor
