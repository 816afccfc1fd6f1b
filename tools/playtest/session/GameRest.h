#pragma once

#include <string>
#include <vector>

namespace quillmoor::playtest {

class GameSession;

/// Whether the game stands where no input lock should be held: the main screen or a level in play with
/// its shooter loaded, and nothing opening, loading, moving, teaching or waiting for a boost's target.
/// Either half of the cloud transition leaves the scenes as they are, so a caller lets it pass first.
bool IsAtRest(GameSession& session);
/// The names of the input lock tags held now.
std::vector<std::string> LockedTags(GameSession& session);
/// The scenes, popups, tutorial, in-game state, buttons and locks, for a report.
std::string DescribeGame(GameSession& session);

} // namespace quillmoor::playtest
