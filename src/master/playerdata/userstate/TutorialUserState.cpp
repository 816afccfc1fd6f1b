/*
 * Appends a finished tutorial only after a search of the list, so repeating the call changes
 * nothing.
 */
#include "master/playerdata/userstate/TutorialUserState.h"

#include <algorithm>

namespace quillmoor {

void TutorialUserState::AddTutorialToFinishedList(TutorialType tutorial) {
    if (std::find(FinishedTutorials.begin(), FinishedTutorials.end(), tutorial) == FinishedTutorials.end()) {
        FinishedTutorials.push_back(tutorial);
    }
}

} // namespace quillmoor
