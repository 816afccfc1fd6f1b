/*
 * Picks a bomb cell while deciding whether to play, then lights that cell under a tooltip until a
 * tap. The two halves share _bombCell, which PlayTutorial dereferences without a test. It may
 * therefore run only after ShouldPlayTutorial has returned true on the same object.
 */
#include "tutorials/ingame/PlayBombsExplosionsTutorialCommandAsync.h"

#include "ingame/board/bubbles/BubbleStateData.h"
#include "ingame/board/cells/InGameCellStateBase.h"

namespace quillmoor {

quill::Task<bool> PlayBombsExplosionsTutorialCommandAsync::ShouldPlayTutorial() {
    const LevelData* level = _level->CurrentLevelData();
    if (IsTutorialFinished(GetTutorialType()) || level == nullptr ||
        level->levelNumber < _settings->MinimumLevelForBombsTutorial) {
        co_return false;
    }
    const InGameCellStateBase* bomb = _cells->GetCell([](const InGameCellStateBase& cell) {
        return cell.Bubble != nullptr && cell.Bubble->Type == BubbleType::BOMB;
    });
    // Keeps the index rather than the cell pointer, so nothing held here points into the board
    // while the move plays out.
    _bombCell = bomb != nullptr ? std::optional<BoardIndex>{bomb->Index} : std::nullopt;
    co_return _bombCell.has_value();
}

quill::Task<> PlayBombsExplosionsTutorialCommandAsync::PlayTutorial() {
    // Lives in the coroutine frame, so it spans the waits below and ends with either return.
    const ScopedInputLock lock{*_inputLocks, _inputLocks->LockAllInputs()};
    IUserMovesDataProvider* moves = _moves.Get();
    co_await quill::WaitWhile([moves] { return moves->IsDuringMove(); });
    // A move that won or lost the level still counts the lesson as given.
    if (_state->CurrentStateType() != InGameStateType::PLAYING) {
        co_return;
    }
    const InGameTutorialViewSettings& view = *_viewSettings;
    _overlay->ToggleDarkBg(true);
    const glm::vec2 bomb = _cells->BoardIndexToPosition(*_bombCell);
    _overlay->ShowTooltip(TOOLTIP, bomb + view.BombsTooltipPositionDifFromBombPosition);
    _overlay->ShowHighlightAreas(
        {HighlightDataByWorldParams{bomb, view.BombsCellMaskScale, view.BombsCellMaskShape, true}});
    // The tap wait starts only after these 1000 ms, so a tap at 400 ms does not close the tooltip.
    co_await quill::Delay(std::chrono::milliseconds{WAIT_BEFORE_TAP_MILLISECONDS});
    co_await _tap->WaitForTap(std::nullopt);
    _overlay->HideAll();
    _overlay->ToggleDarkBg(false);
}

} // namespace quillmoor
