/*
 * Decides after a move whether the level goes on, is won or is lost, and hands the outcome to a
 * freshly created command. Nothing is cached here: each run reads the counters and the state
 * again, so a postponed test judges the level as it stands after the pause.
 */
#include "ingame/level/end/HandleWinOrLostCommand.h"

#include "engine/content/Record.h"
#include "engine/tasks/TaskScope.h"
#include "engine/tasks/Waits.h"

#include <stdexcept>

namespace quillmoor {

void HandleWinOrLostCommand::Execute() {
    const InGameStateType state = _state->CurrentStateType();
    if (state == InGameStateType::FINISHED || state == InGameStateType::WIN_PARTY) {
        return;
    }
    if (state == InGameStateType::PAUSE) {
        // The pause popup may still end the level (quitting); the verdict waits for what it leaves.
        _scope.Run(TestAfterPauseAsync(shared_from_this()));
        return;
    }
    Test();
}

// Static, with the command passed as a shared pointer held by the coroutine, so the command
// outlives its caller while the wait is suspended.
quill::Task<> HandleWinOrLostCommand::TestAfterPauseAsync(std::shared_ptr<HandleWinOrLostCommand> self) {
    co_await quill::WaitWhile(
        [state = self->_state.Get()] { return state->CurrentStateType() == InGameStateType::PAUSE; });
    // Goes through Execute, not Test, so a level finished during the pause is left alone and a new
    // pause is waited out again.
    self->Execute();
}

void HandleWinOrLostCommand::Test() {
    // Winning is tested first: a last move that completes the mission wins even with 0 moves
    // remaining.
    if (IsLevelWon()) {
        _prePartyWin->Create()->Execute();
        return;
    }
    if (const LostTrigger trigger = FindLostTrigger(); trigger != LostTrigger::NONE) {
        _lostLevel->Create()->SetTrigger(trigger).Execute();
    }
}

bool HandleWinOrLostCommand::IsLevelWon() const {
    const LevelData* level = _level->CurrentLevelData();
    if (level == nullptr) {
        return false;
    }
    for (const MissionElementData& element : level->mission.missionElements) {
        int progress = 0;
        switch (element.type) {
        case MissionElementType::EXPLODE_COLOR:
            progress = _explosions->GetExplodedBubblesAmount(element.color);
            break;
        case MissionElementType::EXPLODE_KEY_BUBBLE:
            progress = _explosions->GetExplodedKeyBubblesAmount();
            break;
        case MissionElementType::EXPLODE_ANY:
            progress = _explosions->TotalExplodedElementsAmount();
            break;
        case MissionElementType::COLLECT_LEAFS:
            progress = _leafs->CollectedLeafsAmount();
            break;
        default:
            throw std::runtime_error("Dont familiar with missionElement: " + quill::EnumName(element.type));
        }
        // Overshooting counts as reached: for an amount of 10, progress 12 gives -2 and passes,
        // while 9 gives 1 and fails the whole mission.
        if (element.amount - progress > 0) {
            return false;
        }
    }
    return true;
}

LostTrigger HandleWinOrLostCommand::FindLostTrigger() const {
    // Tested before the stuck bubbles, so when both apply the trigger is NO_MOVES.
    if (!_moves->HasInfinityMoves() && _moves->RemainingMovesCount() == 0) {
        return LostTrigger::NO_MOVES;
    }
    if (!_cells->GetStuckCenterBubbles().empty()) {
        return LostTrigger::STUCK_BUBBLE;
    }
    return LostTrigger::NONE;
}

} // namespace quillmoor
