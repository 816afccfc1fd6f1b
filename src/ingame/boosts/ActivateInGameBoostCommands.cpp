/*
 * Carries out each boost once its target is known. The line and column boosts take their animation
 * task, wait, play their sound, then give StrikeLine a direction and the number of cells on each
 * side of the target. The other two await their whole animation task before they touch the board
 * or the shooter.
 */
#include "ingame/boosts/ActivateInGameBoostCommands.h"

#include "engine/tasks/Waits.h"

#include <chrono>

namespace quillmoor {

namespace {
/// The pause between one cell and the next along a struck line.
constexpr std::chrono::milliseconds DELAY_BETWEEN_CELLS{20};

void Explode(IExplosionsActionsService& explosions, BoardIndex cell) {
    // An empty cell explodes nothing; the answer does not matter.
    (void)explosions.TryExplodeBubbleInIndex(IndexExplosionData{cell, ExplosionTrigger::BOOST});
}

/// Explodes `count` cells from `first` on, each a step further, one every 20 ms.
quill::Task<> ExplodeRun(IExplosionsActionsService* explosions, BoardIndex first, BoardIndex step,
                         int count) {
    // A count of 0, for a target at the grid's edge, ends the run at once. The wait follows the
    // last cell too, so 3 cells take about 60 ms.
    BoardIndex cell = first;
    for (int i = 0; i < count; ++i) {
        Explode(*explosions, cell);
        co_await quill::Delay(DELAY_BETWEEN_CELLS);
        cell = BoardIndex{cell.x + step.x, cell.y + step.y};
    }
}

/// The target, then both runs outward together, the two sides going in pairs.
quill::Task<> StrikeLine(IExplosionsActionsService* explosions, quill::Task<> animation, BoardIndex target,
                         BoardIndex step, int forwardCount, int backwardCount) {
    // Both runs start one step away from the target, so it has to be exploded here.
    Explode(*explosions, target);
    co_await quill::Delay(DELAY_BETWEEN_CELLS);
    // Finishes with the slowest of the three tasks, so the boost is not over while a side is still
    // exploding.
    co_await quill::WhenAll(
        std::move(animation),
        ExplodeRun(explosions, BoardIndex{target.x + step.x, target.y + step.y}, step, forwardCount),
        ExplodeRun(explosions, BoardIndex{target.x - step.x, target.y - step.y}, BoardIndex{-step.x, -step.y},
                   backwardCount));
}
} // namespace

quill::Task<> ActivateInGameLineBoostCommandAsync::ActivateBoost(BoardIndex target) {
    quill::Task<> animation = _view->PlayRemoveLineAnimation(target);
    co_await quill::Delay(std::chrono::milliseconds{DELAY_BEFORE_EXPLOSION_MILLISECONDS});
    _audio->Play(SoundNameType::LINE_BOOST_SOUND);
    const int lastColumn = _cells->GridSize().x - 1;
    // With 11 columns and a target at x = 3, lastColumn is 10: 7 cells go forward (4 to 10) and 3
    // backward (2 to 0).
    co_await StrikeLine(&*_explosions, std::move(animation), target, BoardIndex{1, 0}, lastColumn - target.x,
                        target.x);
}

quill::Task<> ActivateInGameColumnBoostCommandAsync::ActivateBoost(BoardIndex target) {
    quill::Task<> animation = _view->PlayRemoveColumnAnimation(target);
    co_await quill::Delay(std::chrono::milliseconds{DELAY_BEFORE_EXPLOSION_MILLISECONDS});
    _audio->Play(SoundNameType::COLUMN_BOOST_SOUND);
    const int lastRow = _cells->GridSize().y - 1;
    co_await StrikeLine(&*_explosions, std::move(animation), target, BoardIndex{0, 1}, lastRow - target.y,
                        target.y);
}

quill::Task<> ActivateInGameRemoveCellBoostCommandAsync::ActivateBoost(BoardIndex target) {
    co_await _view->PlayRemoveCellAnimation(target);
    _audio->Play(SoundNameType::HUMMER_BOOST_SOUND);
    Explode(*_explosions, target);
}

quill::Task<> ActivateInGameFillPowerUpBoostCommandAsync::ActivateBoost(BoardIndex) {
    co_await _view->PlayFillPowerUpAnimation();
    // Set after the animation, so the bubble does not change before the bolt has struck.
    _shooter->SetIsPcOnPowerUp(true);
}

} // namespace quillmoor
