/*
 * Runs the level-start tutorials one after another. The first two are chosen here by level number,
 * while the others are created on each start and check their own conditions. Awaiting each one
 * keeps its popup or overlay from overlapping the next.
 */
#include "tutorials/ingame/PlayTutorialByLevelStartedCommandAsync.h"

#include <algorithm>
#include <array>

namespace quillmoor {

namespace {
/// The order in which one level start tries the boosts' first-time tutorials, whatever their levels.
constexpr std::array BOOST_TUTORIALS_ORDER{InGameBoostType::COLUMN_BOOST, InGameBoostType::LINE_BOOST,
                                           InGameBoostType::REMOVE_ONE_CELL_BOOST,
                                           InGameBoostType::FILL_POWER_UP_BOOST};
} // namespace

quill::Task<> PlayTutorialByLevelStartedCommandAsync::ExecuteAsync() {
    const std::vector<TutorialType>& finished = _tutorials->FinishedTutorials;
    // No finished test here, unlike level 2, so the lesson repeats whenever level 1 starts.
    if (_levelNumber == 1) {
        co_await _dragAndShoot->Create()->Execute();
    } else if (_levelNumber == 2 && std::find(finished.begin(), finished.end(),
                                              TutorialType::MISSION_AND_MOVES) == finished.end()) {
        co_await _missionAndMoves->Create()->Execute();
    }
    co_await _bombsCreation->Create()->Execute();
    co_await _pcFt->Create()->SetPc(_pcType).Execute();
    // One start can present several boosts: with progress at 20 and minimums of 10 for column and
    // 15 for line, both may play, column first.
    for (const InGameBoostType boost : BOOST_TUTORIALS_ORDER) {
        co_await _boostFt->Create()->SetBoostType(boost).Execute();
    }
    co_await _targetMission->Create()->Execute();
    co_await _leafsMission->Create()->Execute();
}

} // namespace quillmoor
